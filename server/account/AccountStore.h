// The accounts, the logins that own them, and the answers kept for resent requests. A login id is the player's only
// credential, so only its digest is stored.
#pragma once

#include <map>

#include "net/protocol/CPacket.h"
#include "server/account/Account.h"
#include "server/account/Database.h"

namespace ff::server {

using Packets = std::vector<CPacket>;

class AccountStore {
public:
    // Makes its tables in the database if they are not there.
    explicit AccountStore(Database& database);

    // All the changes that `work` makes to the database, also through other stores, are committed together, or none
    // when it throws.
    void Transact(const std::function<void()>& work);

    // Null when there is none. Valid until the next Save or the end of the transaction.
    const Account* Find(int64_t uid);
    // Ignores the case of Latin letters.
    const Account* FindByNickname(const std::string& nickname);
    // Makes an empty account and returns its uid.
    int64_t Create();
    void Save(const Account& account);

    std::vector<int64_t> AccountsOf(const std::string& loginId);
    void AddLogin(const std::string& loginId, int64_t uid);

    // Empty when the request has not been answered since the last login.
    Packets FindAnswer(int64_t uid, const CPacket& request);
    void KeepAnswer(int64_t uid, const CPacket& request, const Packets& answer);
    void ForgetAnswers(int64_t uid);

private:
    Database& _database;
    std::map<int64_t, Account> _loaded;
};

}  // namespace ff::server
