// An account as the text that the database keeps.
#pragma once

#include "server/account/Account.h"

namespace ff::server {

std::string AccountToJson(const Account& account);
// Fields that the text lacks keep their defaults, and unknown ones are ignored. Throws on anything malformed.
Account AccountFromJson(const std::string& text);

}  // namespace ff::server
