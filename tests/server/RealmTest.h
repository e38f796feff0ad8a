// A fixture for server handlers: the built tables, a database in memory, a clock to move by hand and no sockets.
//
//     Enter(StartingAccount::kVeteran);
//     Edit([](Request& request) { request.account.wallet.gold = 0; });
//     EXPECT_EQ(Ask<S2C_CardInvenExtend>(C2S_CardInvenExtend{}).result, eCardInvenExtendGoldless);
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "net/protocol/messages/Connection.h"
#include "server/game/Realm.h"

namespace ff::server {

std::shared_ptr<const TableSet> BuiltTables();

// Fails the test unless the packet is exactly as long as the catalogue makes a message of its type with its content,
// as a reply that a real server sends always is: no field left out, nothing after the last.
void ExpectWhole(const CPacket& packet);

class RealmTest : public testing::Test {
protected:
    // Logs in, greets and asks for the user info, as a client does. A new player still has no nickname.
    void Enter(StartingAccount kind = StartingAccount::kNewPlayer, const std::string& loginId = "guest");
    S2C_Connect_LoginServer LogIn(const std::string& loginId);
    S2C_Connect_GameServer Greet(const std::string& loginId, int64_t uid);

    // Sends a numbered request and keeps all that comes back in `answer`.
    void Send(CPacket request);

    // The same, and returns the reply.
    template <Message Reply, Message M>
    Reply Ask(const M& message) {
        Send(Encode(message));
        return Received<Reply>();
    }

    // The first message of the type in `answer`. Fails the test when there is none.
    template <Message M>
    M Received() const {
        return Decode<M>(FindInAnswer(M::kType));
    }

    // The message numbers of `answer`, in order.
    std::vector<int> AnswerTypes() const;

    void Edit(const std::function<void(Request&)>& edit);
    // What the server pushes by itself at that moment.
    void Tick(int64_t at);
    Account Current();

    static constexpr uint16_t kGamePort = 40000;
    // Monday 5 January 2026, noon.
    int64_t now = 1767614400;
    std::shared_ptr<const TableSet> tables = BuiltTables();
    std::unique_ptr<Realm> realm = std::make_unique<Realm>(tables, "", 1, kGamePort, now);
    Session session;
    int32_t sequenceNumber = 1;
    Packets answer;

private:
    CPacket FindInAnswer(PacketType type) const;
    static void FailOnFault(Log::Level level, std::string_view line);

    Log::Listener _listener{FailOnFault};
};

}  // namespace ff::server
