/*
 * Drives a Realm directly, without a network, on behalf of the server tests. Requests go through
 * Handle with the fixture's session and clock, and the packets that come back are kept in answer
 * for later checks. ExpectWhole inspects the packets of each kept answer, so a test also fails on
 * a badly formed packet it never looks at.
 */
#include "tests/server/RealmTest.h"

#include "engine/base/Files.h"
#include "net/protocol/Messages.h"
#include "server/game/Tables.h"

namespace ff::server {

std::shared_ptr<const TableSet> BuiltTables() {
    // Loaded at the first call and then shared by the tests in the process, which is why the
    // tables are const.
    static const std::shared_ptr<const TableSet> tables = LoadTables(ContentFolder());
    return tables;
}

// Decodes the packet and encodes it again, then compares sizes, so bytes left over or missing show
// up. The included catalogue expands MESSAGE into one case per message.
void ExpectWhole(const CPacket& packet) {
    size_t catalogueBytes = 0;
    switch (packet.getType()) {
#define MESSAGE(number, Name, ...)                               \
    case Name::kType:                                            \
        catalogueBytes = Encode(Decode<Name>(packet)).getSize(); \
        break;
#include "net/protocol/catalogue/All.inc"
        default:
            ADD_FAILURE() << "the catalogue has no message " << static_cast<int>(packet.getType());
            return;
    }
    EXPECT_EQ(packet.getSize(), catalogueBytes) << PacketName(packet.getType());
}

void RealmTest::Enter(StartingAccount kind, const std::string& loginId) {
    // Set before the login, because that is when a new login id gets its account.
    realm->startingAccounts = {kind};
    // The greeting's result is not judged, as a player without a nickname is not greeted with a
    // success.
    Greet(loginId, LogIn(loginId).loginAccountInfo.at(0)._uid);
    // Handled directly and not through Send, so it takes no sequence number.
    answer = realm->Handle(session, Encode(C2S_UserInfo{}), now);
    std::ranges::for_each(answer, ExpectWhole);
}

S2C_Connect_LoginServer RealmTest::LogIn(const std::string& loginId) {
    session = {Session::kLogin};
    return Ask<S2C_Connect_LoginServer>(
        C2S_Connect_LoginServer{.version = ServerVersion::kNetProtocolVersion, .id = loginId, .loginType = 3});
}

S2C_Connect_GameServer RealmTest::Greet(const std::string& loginId, int64_t uid) {
    session = {Session::kGame};
    return Ask<S2C_Connect_GameServer>(C2S_Connect_GameServer{ServerVersion::kNetProtocolVersion, loginId, uid});
}

void RealmTest::Send(CPacket request) {
    // The request is taken by value because it is stamped here. Exactly one packet of the answer
    // must carry the same number; those pushed along with it do not.
    request.SetSequenceNumber(++sequenceNumber);
    answer = realm->Handle(session, request, now);
    std::ranges::for_each(answer, ExpectWhole);
    EXPECT_EQ(std::ranges::count(answer, sequenceNumber, &CPacket::GetSequenceNumber), 1)
        << "replies to " << PacketName(request.getType());
}

std::vector<int> RealmTest::AnswerTypes() const {
    std::vector<int> types;
    for (const CPacket& packet : answer) {
        types.push_back(static_cast<int>(packet.getType()));
    }
    return types;
}

void RealmTest::Tick(int64_t at) {
    // value() throws when the session has not entered an account. The time is the caller's and
    // leaves the fixture's clock as it is.
    answer = realm->Tick(session.uid.value(), at);
    std::ranges::for_each(answer, ExpectWhole);
}

void RealmTest::Edit(const std::function<void(Request&)>& edit) {
    answer = realm->Edit(session.uid.value(), now, edit);
    std::ranges::for_each(answer, ExpectWhole);
}

// Copies the account out through an edit that changes nothing. The packets that edit returns are
// dropped, so the kept answer survives.
Account RealmTest::Current() {
    Account account;
    realm->Edit(session.uid.value(), now, [&](Request& request) { account = request.account; });
    return account;
}

CPacket RealmTest::FindInAnswer(PacketType type) const {
    const auto found = std::ranges::find(answer, type, &CPacket::getType);
    if (found == answer.end()) {
        // Records the failure and returns an empty packet, so the test runs on.
        ADD_FAILURE() << "no " << PacketName(type) << " among " << testing::PrintToString(AnswerTypes());
        return {};
    }
    return *found;
}

void RealmTest::FailOnFault(Log::Level level, std::string_view line) {
    EXPECT_NE(level, Log::Level::kFault) << line;
}

}  // namespace ff::server
