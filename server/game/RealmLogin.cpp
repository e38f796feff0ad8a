// The requests that come before a connection has an account.
#include <algorithm>

#include "engine/text/Unicode.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Connection.h"
#include "server/game/Realm.h"

namespace ff::server {
namespace {

constexpr int16_t kGuestLogin = 3;

}  // namespace

// Answers with every account of the login that is not withdrawn, and makes the starting accounts
// when the login has none. A wrong version or a refused id returns before the store is touched.
S2C_Connect_LoginServer Realm::LogIn(const C2S_Connect_LoginServer& login, int64_t now) {
    if (login.version != ServerVersion::kNetProtocolVersion) {
        return {eLoginServerConnect_VersionError};
    }
    // Every malformed id would otherwise reach the one account of whichever came first.
    if (login.id.empty() || MayHaveBeenMalformed(login.id)) {
        return {eLoginServerConnect_MakeIDLimited};
    }
    if (_store.AccountsOf(login.id).empty()) {
        CreateAccounts(login.id, now);
    }

    S2C_Connect_LoginServer reply{.id = login.id, .loginType = login.loginType};
    // Looked up afresh, because CreateAccounts may just have added to the list.
    for (const int64_t uid : _store.AccountsOf(login.id)) {
        // A copy, so the changes below reach the store only through Save.
        Account account = *_store.Find(uid);
        if (account.membership.withdrawn) {
            continue;
        }
        // Once set, the flag stays: a later guest login (type 3) adds false and leaves it as it
        // was.
        account.membership.linked |= login.loginType != kGuestLogin;
        // A client that logs in has started afresh, and so have its sequence numbers.
        account.membership.hasAskedForState = false;
        account.membership.lastLoginAt = now;
        account.membership.chatChannel = 0;
        _store.ForgetAnswers(uid);
        Save(account);
        reply.loginAccountInfo.push_back({account.nickname, uid, account.level});
    }
    // The login has accounts by now, so an empty list means that each of them is withdrawn.
    if (reply.loginAccountInfo.empty()) {
        return {eLoginServerConnect_Unregist};
    }
    reply.serverInfo.push_back({._eType = 1, ._name = "Emberwick", ._ipAddr = "127.0.0.1", ._port = _gamePort});
    return reply;
}

// Makes one account for each entry of `startingAccounts`, all under the same login. Calling it for
// a login that already has accounts would add a second set.
void Realm::CreateAccounts(const std::string& loginId, int64_t now) {
    for (const StartingAccount kind : startingAccounts) {
        const int64_t uid = _store.Create();
        _store.AddLogin(loginId, uid);
        Run(uid, CPacket(), now, [kind](Request& request) { FurnishAccount(request, kind); });
    }
}

S2C_Connect_GameServer Realm::Greet(Session& session, const C2S_Connect_GameServer& greeting) {
    // Cleared first, so that a greeting refused below leaves the session without a player, even if
    // it had one before.
    session.uid.reset();
    if (greeting.version != ServerVersion::kNetProtocolVersion) {
        return {GameServerConnectResult::VersionError};
    }
    // The uid has to be one of those under the login id that came with it.
    if (std::ranges::count(_store.AccountsOf(greeting.id), greeting.uid) == 0) {
        return {GameServerConnectResult::IDError};
    }
    const Account& account = *_store.Find(greeting.uid);
    if (account.membership.withdrawn) {
        return {eGameServerConnect_Unregist};
    }
    // Set only after the checks. A player without a nickname is bound as well, and the result code
    // tells the client that the name is still empty.
    session.uid = account.uid;
    return {account.nickname.empty() ? NickNameEmpty : eSuccess, account.nickname, account.progress.tutorial};
}

S2C_UnregistCancel Realm::CancelWithdrawal(const C2S_UnregistCancel& cancel) {
    const std::vector<int64_t> uids = _store.AccountsOf(cancel.id);
    if (uids.empty()) {
        throw BadRequest("its login has no account");
    }
    // Restores all accounts of the login at once; those that were not withdrawn are saved
    // unchanged.
    for (const int64_t uid : uids) {
        Account account = *_store.Find(uid);
        account.membership.withdrawn = false;
        Save(account);
    }
    return {};
}

}  // namespace ff::server
