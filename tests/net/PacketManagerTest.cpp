#include "engine/scene/Time.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Chat.h"
#include "net/protocol/messages/Connection.h"
#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Guild.h"
#include "net/protocol/messages/Hero.h"
#include "tests/net/NetFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LockListener : Tracked {
    void OnLock(const S2C_HeroLock& reply) { heard.push_back(reply.result); }
    void OnArrival() { ++arrivals; }

    std::vector<bool> heard;
    int arrivals = 0;
};

class PacketManagerTest : public NetFixture {
protected:
    // The queue looks at nothing but the number.
    void Answer(int sequenceNumber) {
        CPacket reply = Encode(S2C_Ping{});
        reply.SetSequenceNumber(sequenceNumber);
        manager.PushPacket(reply);
        RunFor(0.2f);
    }
};

TEST_F(PacketManagerTest, TheFirstHandlerWinsUntilItIsRemovedOrItsOwnerDies) {
    LockListener first;
    auto second = std::make_unique<LockListener>();
    AddHandler(&first, &LockListener::OnLock);
    AddHandler(second.get(), &LockListener::OnLock);
    manager.PushPacket(Encode(S2C_HeroLock{true}));
    EXPECT_THAT(first.heard, ElementsAre(true));
    EXPECT_THAT(second->heard, IsEmpty());

    RemoveHandler<S2C_HeroLock>();
    AddHandler(second.get(), &LockListener::OnLock);
    manager.PushPacket(Encode(S2C_HeroLock{false}));
    EXPECT_THAT(second->heard, ElementsAre(false));

    second.reset();
    manager.PushPacket(Encode(S2C_HeroLock{}));
    AddHandler<S2C_HeroLock>(&first, &LockListener::OnArrival);
    manager.PushPacket(Encode(S2C_HeroLock{}));
    EXPECT_EQ(first.arrivals, 1);
}

TEST_F(PacketManagerTest, ARegistrationTurnedAwayIsRecordedWithBothOwners) {
    Component& keeper = Object::Create("Keeper").Add<Component>();
    Component& latecomer = Object::Create("Latecomer").Add<Component>();
    const auto ignore = [](const S2C_HeroLock&) {};
    AddHandler<S2C_HeroLock>(&keeper, ignore);
    AddHandler<S2C_HeroLock>(&keeper, ignore);
    AddHandler<S2C_HeroLock>(&latecomer, ignore);
    ASSERT_EQ(manager.RefusedHandlers().size(), 1u) << "an owner may register its type again";
    const RefusedHandler& refusal = manager.RefusedHandlers()[0];
    EXPECT_EQ(refusal.type, S2C_HeroLock::kType);
    EXPECT_EQ(refusal.holder, "Component at Keeper");
    EXPECT_EQ(refusal.refused, "Component at Latecomer");

    keeper.Owner().Destroy();
    AddHandler<S2C_HeroLock>(&latecomer, ignore);
    EXPECT_EQ(manager.RefusedHandlers().size(), 1u) << "a dead owner's type is free";
}

TEST_F(PacketManagerTest, AFailedReadEndsItsHandlerAndAFailedWriteSendsNothing) {
    AddHandler<S2C_Notice>(&owner, [](const S2C_Notice&) { ADD_FAILURE(); });
    CPacket malformed;
    malformed.setType(S2C_Notice::kType);
    malformed.write(uint16_t{0xFFFF});
    manager.PushPacket(malformed);

    SendQueued<C2S_Coupon>(std::string(40000, 'x'));
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_FALSE(host->busy);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(PacketManagerTest, SendsOneRequestAtATime) {
    SendQueued<C2S_HeroLock>(1);
    SendQueued<C2S_FriendList>();
    SendQueued<C2S_PushStatus>();
    Send<C2S_Ping2>();
    EXPECT_THAT(TakeSent(), ElementsAre(Frame{302, 2}, Frame{348, 0}));
    EXPECT_TRUE(IsAwaitingReply<C2S_FriendList>());
    EXPECT_FALSE(IsAwaitingReply<C2S_GuildInfo>());

    Answer(0);
    Answer(4);
    EXPECT_THAT(sent, IsEmpty()) << "neither a push nor a later reply ends the wait for the first";
    Answer(2);
    EXPECT_THAT(TakeSent(), ElementsAre(Frame{104, 3}));
    EXPECT_TRUE(host->busy);
    Answer(3);
    EXPECT_FALSE(host->busy);

    host->busy = true;
    Answer(0);
    EXPECT_FALSE(host->busy) << "with nothing queued, any message hides the indicator";
}

TEST_F(PacketManagerTest, AConnectRequestGoesFirstAndReplacesAnEarlierOne) {
    SendQueued<C2S_HeroLock>(1);
    SendQueued<C2S_Connect_LoginServer>();
    manager.StopWaitPacket();
    SendQueued<C2S_Connect_GameServer>();
    Answer(4);
    Answer(2);
    EXPECT_THAT(sent, ElementsAre(Frame{302, 2}, Frame{4, 4}, Frame{302, 2}));
    EXPECT_EQ(manager.WaitingCount(), 0u);
}

TEST_F(PacketManagerTest, AStalledQueueStartsAgainWithItsOldestRequest) {
    SendQueued<C2S_HeroLock>(1);
    RunFor(19.8f);
    EXPECT_THAT(host->dialogs, IsEmpty());
    RunFor(0.15f);
    EXPECT_THAT(host->dialogs, ElementsAre("ReTrySendOK"));
    EXPECT_FALSE(host->busy);

    SendQueued<C2S_FriendList>();
    EXPECT_THAT(sent, ElementsAre(Frame{302, 2}, Frame{302, 2}));
}

// A battle's question stops game time, and triple speed runs it fast; the queue keeps the clock of the player, who
// waits in real time.
TEST_F(PacketManagerTest, TheQueueGoesOnAndTimesOutInRealTimeWhateverTheTimeScale) {
    for (const float scale : {0.0f, 3.0f}) {
        Time::SetScale(scale);
        SendQueued<C2S_HeroLock>(1);
        SendQueued<C2S_FriendList>();
        Answer(static_cast<int>(TakeSent().front().second));
        ASSERT_THAT(sent, testing::SizeIs(1)) << "the next request goes out at scale " << scale;
        RunFor(19.6f);
        EXPECT_THAT(host->dialogs, IsEmpty()) << scale;
        RunFor(0.3f);
        EXPECT_THAT(host->dialogs, ElementsAre("ReTrySendOK")) << scale;
        Answer(static_cast<int>(TakeSent().front().second));
        host->dialogs.clear();
    }
}

}  // namespace
}  // namespace ff
