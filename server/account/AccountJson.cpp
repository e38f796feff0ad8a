/*
 * Ties Account to the generic JSON conversion of STORED structs, one function for each direction.
 */
#include "server/account/AccountJson.h"

#include "server/account/StoredJson.h"

namespace ff::server {

std::string AccountToJson(const Account& account) {
    return StoredToJson(account);
}

Account AccountFromJson(const std::string& text) {
    return StoredFromJson<Account>(text);
}

}  // namespace ff::server
