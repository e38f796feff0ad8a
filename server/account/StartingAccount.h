// The two accounts that the server hands out.
#pragma once

namespace ff::server {

class Request;

enum class StartingAccount {
    kNewPlayer,  // A small team, and no nickname yet.
    kVeteran,    // Every currency, a large box of heroes and items, and every mode open.
};

// Fills the request's empty account.
void FurnishAccount(Request& request, StartingAccount kind);

}  // namespace ff::server
