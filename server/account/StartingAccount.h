// The accounts that the server hands out.
#pragma once

namespace ff::server {

class Request;

enum class StartingAccount {
    kNewPlayer,     // A small team, no nickname yet, and the tutorial ahead.
    kVeteran,       // Every currency, a large box of heroes and items, and every mode open.
    kPastTutorial,  // A new player whose tutorial is done: for plays that are about something else.
};

// Fills the request's empty account.
void FurnishAccount(Request& request, StartingAccount kind);

}  // namespace ff::server
