/*
 * Follows a player from the login server to the game server and checks who reaches which account.
 * LogIn opens a login session and yields the account's uid, Greet opens a game session with that
 * uid, and Enter does both and then asks for the player's data. Requests go out on the session
 * opened last, so the order of these calls decides which player is speaking. The remaining tests
 * cover nicknames, linked sign-ins, withdrawal and a restart from the database file.
 */
#include "engine/base/Files.h"
#include "engine/text/Unicode.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Connection.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;
using LoginTest = RealmTest;

TEST_F(LoginTest, ANewLoginGetsOneAccountAndKeepsIt) {
    const S2C_Connect_LoginServer first = LogIn("guest");
    ASSERT_EQ(first.loginAccountInfo.size(), 1u);
    EXPECT_EQ(first.id, "guest");
    EXPECT_EQ(first.serverInfo.at(0)._port, kGamePort);
    const int64_t uid = first.loginAccountInfo[0]._uid;

    // The greeting of an account without a nickname is not a success, yet the session stays usable
    // and the name is made on it.
    EXPECT_EQ(Greet("guest", uid).result, NickNameEmpty);
    EXPECT_EQ(Ask<S2C_MakeNickName>(C2S_MakeNickName{"Ada"}).result, eMakeNickNameSuccess);
    EXPECT_THAT(AnswerTypes(), ElementsAre(7)) << "nothing is pushed before the client has its screens";

    EXPECT_THAT(LogIn("guest").loginAccountInfo, ElementsAre(LoginAccountInfo{"Ada", uid, 1}));
    const S2C_Connect_GameServer greeting = Greet("guest", uid);
    EXPECT_EQ(greeting.result, eSuccess);
    EXPECT_GE(greeting.tutorial, 0) << "a new player's mask is never negative";
}

TEST_F(LoginTest, RefusesOtherVersionsAndOtherPlayersAccounts) {
    const int64_t uid = LogIn("owner").loginAccountInfo.at(0)._uid;
    // Gives the second login an account of its own, so its refusal below is about whose account it
    // is and not about an unknown login.
    LogIn("thief");
    EXPECT_EQ(Ask<S2C_Connect_LoginServer>(C2S_Connect_LoginServer{26474, "owner"}).result, 1);
    EXPECT_NE(LogIn("").result, 0);

    for (const char* loginId : {"thief", "", "' OR 1=1 --"}) {
        EXPECT_EQ(Greet(loginId, uid).result, IDError) << loginId;
    }
    // The login id and uid are right this time, so only the version can be the cause. The request
    // after it goes out on the same refused session.
    EXPECT_EQ(Ask<S2C_Connect_GameServer>(C2S_Connect_GameServer{26474, "owner", uid}).result, 1);
    Send(Encode(C2S_UserInfo{}));
    EXPECT_THAT(AnswerTypes(), ElementsAre(1)) << "a refused connection has no account";
}

TEST_F(LoginTest, NicknamesAreCheckedAndUnique) {
    // The veteran must come first: it takes the name that the lists below collide with, and the
    // second Enter leaves the new player as the one speaking.
    Enter(StartingAccount::kVeteran, "other");
    Enter();
    // 3 is a malformed name, 1 a taken one whatever its case, and 2 a player who already has a
    // name. Length counts characters and not bytes: the Korean name has eight and passes, while
    // "Ninechars" has nine. The valid name must come after the refused ones, because it ends the
    // nameless state they need.
    const std::pair<const char*, int> firstNames[] = {
        {"", 3},
        {"A", 3},
        {"Ninechars", 3},
        {"a b", 3},
        {"[-]x", 3},
        {"Rob\u200Bin", 3},
        {"\u202Enibor", 3},
        {"vETERAN", 1},
        {"여덟글자짜리이름", 0},
        {"Again", 2},
    };
    for (const auto& [name, result] : firstNames) {
        EXPECT_EQ(Ask<S2C_MakeNickName>(C2S_MakeNickName{name}).result, result) << name;
    }
    // 4 is the name the player already bears. The one change succeeds at "O'Hara;", and after it
    // even a well-formed name gets 2.
    const std::pair<const char*, int> changes[] = {
        {"여덟글자짜리이름", 4}, {"x", 3}, {"Veteran", 1}, {"O'Hara;", 0}, {"NoTicket", 2},
    };
    for (const auto& [name, result] : changes) {
        EXPECT_EQ(Ask<S2C_ChangeNickName>(C2S_ChangeNickName{name}).result, result) << name;
    }
    // The last answer is the refusal of "NoTicket", and it carries the name still in force.
    EXPECT_EQ(Received<S2C_ChangeNickName>().nickname, "O'Hara;");
}

TEST_F(LoginTest, AnIdOfMalformedTextReachesNoAccount) {
    // Each a lone surrogate, which no text can hold.
    const auto logInWithUnit = [this](char16_t unit) {
        CPacket login = Encode(
            C2S_Connect_LoginServer{.version = ServerVersion::kNetProtocolVersion, .id = "id-?", .loginType = 3});
        const std::span<const uint8_t> bytes = login.getBuffer();
        // The id travels as two-byte units with the low byte first. The question mark is a
        // placeholder whose two bytes are overwritten, so 0xD800 becomes 00 D8 and the packet
        // keeps its length. The search takes the first matching byte, so none before the id may
        // equal it.
        const auto question = std::ranges::find(bytes, uint8_t{'?'});
        std::vector<uint8_t> patched(bytes.begin(), bytes.end());
        patched[question - bytes.begin()] = static_cast<uint8_t>(unit & 0xFF);
        patched[question - bytes.begin() + 1] = static_cast<uint8_t>(unit >> 8);
        CPacket request;
        request.SetBuffer(patched, 0, patched.size());
        // Opens the login session by hand, since LogIn would send a request of its own.
        session = {Session::kLogin};
        Send(request);
        return Received<S2C_Connect_LoginServer>();
    };
    for (const char16_t unit : {char16_t{0xD800}, char16_t{0xDC00}}) {
        const S2C_Connect_LoginServer reply = logInWithUnit(unit);
        EXPECT_EQ(reply.result, eLoginServerConnect_MakeIDLimited) << int{unit};
        EXPECT_THAT(reply.loginAccountInfo, testing::IsEmpty());
    }
    Enter();
    Send(Encode(C2S_AccountMapping{ToUtf8(u"G-\xD800"), 1}));
    EXPECT_THAT(AnswerTypes(), ElementsAre(1)) << "turned down";
    EXPECT_FALSE(Current().membership.linked);
}

TEST_F(LoginTest, ALinkedSignInReachesTheSameAccount) {
    Enter(StartingAccount::kNewPlayer, "Google-taken");
    Enter();
    // Kept now, because the LogIn at the end replaces the session and its uid.
    const int64_t uid = *session.uid;
    // 2 means the sign-in already belongs to another account, and 1 that this account is linked
    // already, even if the second sign-in is of another type.
    EXPECT_EQ(Ask<S2C_AccountMapping>(C2S_AccountMapping{"Google-taken", 1}).result, 2);
    EXPECT_EQ(Ask<S2C_AccountMapping>(C2S_AccountMapping{"Google-free", 1}).result, 0);
    EXPECT_EQ(Ask<S2C_AccountMapping>(C2S_AccountMapping{"FB-free", 2}).result, 1);
    EXPECT_EQ(LogIn("Google-free").loginAccountInfo.at(0)._uid, uid);
}

TEST_F(LoginTest, AWithdrawalBarsTheAccountUntilItsOwnerCancelsIt) {
    Enter();
    const int64_t uid = *session.uid;
    Ask<S2C_Unregist>(C2S_Unregist{});
    EXPECT_EQ(Greet("guest", uid).result, eGameServerConnect_Unregist);
    EXPECT_EQ(LogIn("guest").result, eLoginServerConnect_Unregist);

    // Sent on a login session, as a barred account cannot get into the game.
    Send(Encode(C2S_UnregistCancel{"nobody"}));
    EXPECT_THAT(AnswerTypes(), ElementsAre(1)) << "no success for no account";
    Ask<S2C_UnregistCancel>(C2S_UnregistCancel{"guest"});
    EXPECT_EQ(LogIn("guest").loginAccountInfo.at(0)._uid, uid);
}

TEST_F(LoginTest, AccountsAndAnswersOutliveTheServerButLoginIdsAreNotStored) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "accounts.sqlite";
    realm = std::make_unique<Realm>(tables, file, 1, kGamePort, now);
    Enter(StartingAccount::kVeteran, "secret-login");
    Ask<S2C_Coupon>(C2S_Coupon{"FIVEFOLD"});
    const int32_t couponNumber = sequenceNumber;
    const Account before = Current();

    // The realm is destroyed before its file is read and opened again, so what follows comes from
    // storage and not from memory.
    realm.reset();
    EXPECT_EQ(ReadFile(file).value().find("secret-login"), std::string::npos);
    realm = std::make_unique<Realm>(tables, file, 2, kGamePort, now);
    // Greets without a login first: the restarted realm still matches the login id to the account,
    // although the id does not appear in the file.
    EXPECT_EQ(Greet("secret-login", before.uid).result, eSuccess);
    // Send raises the number before using it, so the coupon request goes out under its old number.
    // It gets the earlier success again, and the unchanged account shows that nothing is paid
    // twice.
    sequenceNumber = couponNumber - 1;
    EXPECT_EQ(Ask<S2C_Coupon>(C2S_Coupon{"FIVEFOLD"}).result, eCouponSuccess);
    EXPECT_TRUE(Current() == before);
}

}  // namespace
}  // namespace ff::server
