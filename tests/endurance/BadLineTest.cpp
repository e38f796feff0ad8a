// A line that drips one byte at a time, and one that is cut at each step of the login and of a battle's outcome:
// before the server has read the request, after it has acted on it, and halfway through its answer. The player gets
// back in through the game's own dialogs, to the same account, and the server pays each reward exactly once.
#include <gtest/gtest.h>

#include "engine/scene/Services.h"
#include "net/Network.h"
#include "net/protocol/Messages.h"
#include "server/Server.h"
#include "tests/endurance/Endurance.h"
#include "tests/endurance/Ledger.h"
#include "tools/drive/Sight.h"

namespace ff::drive {
namespace {

using server::Mishap;

constexpr std::string_view kFirstStage = "tap Button_Battle\ntap Button_Stage1\ntap Button_BattleStart";
constexpr Mishap::Kind kCuts[] = {Mishap::kCutRequest, Mishap::kDisconnect, Mishap::kCutReply};
constexpr std::string_view kCutNames[] = {"before it was read", "after it was handled", "halfway through the answer"};

// The n-th request of its type.
struct Step {
    PacketType type;
    int earlier;
};

// The requests that `play` sends, each once however often it is resent. Pings are left out, since they come and go
// with the clock.
std::vector<Step> RequestsOf(const std::function<void()>& play) {
    std::vector<Step> steps;
    std::vector<int32_t> numbers;
    Connections connections;
    Service<NetworkTraffic>().sent.Connect(connections, [&](const CPacket& packet) {
        const int32_t number = packet.GetSequenceNumber();
        const bool isResent = number != 0 && std::ranges::count(numbers, number) > 0;
        if (!isResent && packet.getType() != C2S_Ping::kType) {
            numbers.push_back(number);
            const auto earlier = std::ranges::count(steps, packet.getType(), &Step::type);
            steps.push_back({packet.getType(), static_cast<int>(earlier)});
        }
    });
    play();
    return steps;
}

// Answers every offer to connect again until the stage's first clear is shown. The back key is left alone, since in a
// battle it offers to give up.
void SeeFirstStageThrough(Player& player) {
    player.Until(
        [&player] {
            if (IsReachable("MessageBoxUI/_okButton")) {
                player.Tap("MessageBoxUI/_okButton");
            }
            return IsShown("FirstClearItemGetUI");
        },
        "the first clear is shown", 240.0f);
}

void PlayFirstStage(Player& player) {
    Play(player, kFirstStage);
    SeeFirstStageThrough(player);
    Play(player, "home");
}

struct Reference {
    Ledger afterLogin;
    Ledger afterStage;
    std::vector<Step> login;
    std::vector<Step> stage;
};

// The same plays on a sound line.
const Reference& SoundLine() {
    static const Reference reference = [] {
        Reference made;
        Player player({.seed = Seed()});
        made.login = RequestsOf([&] { Play(player, "login new"); });
        made.afterLogin = ReadLedger(player);
        made.stage = RequestsOf([&] { PlayFirstStage(player); });
        made.afterStage = ReadLedger(player);
        return made;
    }();
    return reference;
}

TEST(BadLine, DrippingOneByteAtATimeStillLogsInAndPaysOnce) {
    const Reference& sound = SoundLine();
    // Short frames, so that the bytes come faster than the requests time out.
    Player player({.seed = Seed(), .frameSeconds = 0.002f});
    player.GetServer().SetTrickling(true);
    Play(player, "login new");
    EXPECT_EQ(ReadLedger(player), sound.afterLogin);
    PlayFirstStage(player);
    EXPECT_EQ(ReadLedger(player), sound.afterStage);
    player.Finish();
}

// Cuts the line at each step, each time in a new game that first plays `setup`. In ./check each step gets one kind of
// cut, taking turns; with three rounds or more, each gets all three.
void CutAtEachStep(const std::vector<Step>& steps, std::string_view setup, const std::function<void(Player&)>& play) {
    for (int round = 0; round < Rounds(); ++round) {
        for (size_t index = 0; index < steps.size(); ++index) {
            const Step& step = steps[index];
            const size_t cut = (index + static_cast<size_t>(round)) % std::size(kCuts);
            SCOPED_TRACE(fmt::format("the line was cut at {} number {}, {}", PacketName(step.type), step.earlier + 1,
                                     kCutNames[cut]));
            Player player({.seed = Seed()});
            Play(player, setup);
            player.GetServer().Arrange({.kind = kCuts[cut], .request = step.type, .after = step.earlier});
            play(player);
            player.Finish();
        }
    }
}

TEST(BadLine, CutAtEachStepOfTheLoginGetsBackInToTheSameAccount) {
    const Reference& sound = SoundLine();
    ASSERT_GT(sound.login.size(), 5u);
    CutAtEachStep(sound.login, "", [&sound](Player& player) {
        Play(player, "home");
        EXPECT_EQ(ReadLedger(player), sound.afterLogin);
    });
}

TEST(BadLine, CutAtEachStepOfABattlesOutcomePaysItOnce) {
    const Reference& sound = SoundLine();
    ASSERT_GT(sound.stage.size(), 2u);
    CutAtEachStep(sound.stage, "login new", [&sound](Player& player) {
        PlayFirstStage(player);
        EXPECT_EQ(ReadLedger(player), sound.afterStage);
    });
}

}  // namespace
}  // namespace ff::drive
