/*
 * Runs scripts against a player and turns a failed step into an exception that carries the screen.
 * For a failing line, a script is played one line at a time: before an action, offers to reconnect
 * are taken until no request is waiting, and an `until` condition is tried in short slices with
 * offers taken in between. The round count and seed are read from the environment at each call.
 */
#include "tests/endurance/Endurance.h"

#include <cstdlib>

#include "core/text/Texts.h"
#include "engine/text/Strings.h"
#include "net/PacketManager.h"
#include "tools/drive/Script.h"

namespace ff::drive {
namespace {

// Long enough for a request to time out twice, with a reconnection after each.
constexpr float kOffersSeconds = 90.0f;
constexpr std::string_view kUntil = "until ";
constexpr std::string_view kOfferTexts[] = {"ServerReconnectMsg", "ServerResendPacket"};

bool TakeOffer(Player& player) {
    if (!IsOfferingToReconnect() || !IsReachable("MessageBoxUI/_okButton")) {
        return false;
    }
    player.Tap("MessageBoxUI/_okButton");
    return true;
}

// Connected, with no request waiting for its answer.
bool IsSettled() {
    const bool isWaiting = PacketManager::Instance && PacketManager::Instance->WaitingCount() > 0;
    return !isWaiting && !IsShown("WaitUI") && !IsShown("ConnectUI");
}

// A failure with what was on the screen.
void Describing(const std::function<void()>& play) {
    try {
        play();
    } catch (const Failure& failure) {
        // The screen is described here because the player may be destroyed once the exception
        // leaves the caller's scope.
        throw std::runtime_error(fmt::format("{}\n\nOn the screen:\n{}", failure.what(), DescribeScreen()));
    }
}

// A line `until CONDITION [within SECONDS]`, as its condition and the time that it may take with the offers on top.
std::pair<std::string_view, float> ConditionAndPatience(std::string_view line) {
    // The line must start with kUntil. `until shown X within 10` yields `shown X` and 90 + 10 =
    // 100 seconds; without a limit, or with an unreadable one, it is 90.
    constexpr std::string_view kWithin = " within ";
    line.remove_prefix(kUntil.size());
    const size_t at = line.rfind(kWithin);
    if (at == std::string_view::npos) {
        return {line, kOffersSeconds};
    }
    const float own = ParseNumber<float>(Trim(line.substr(at + kWithin.size()))).value_or(0.0f);
    return {line.substr(0, at), kOffersSeconds + own};
}

template <class Number>
Number FromEnvironment(const char* name, Number fallback) {
    const char* value = std::getenv(name);
    return value ? ParseNumber<Number>(value).value_or(fallback) : fallback;
}

}  // namespace

int Rounds() {
    // Zero or a negative value becomes 1, so loops over the rounds run at least once.
    return std::max(1, FromEnvironment<int>("FF_ENDURANCE_ROUNDS", 1));
}

uint64_t Seed() {
    return FromEnvironment<uint64_t>("FF_ENDURANCE_SEED", 1);
}

void Play(Player& player, std::string_view script) {
    Describing([&] { RunScript(player, script); });
}

bool IsOfferingToReconnect() {
    const std::vector<Object*> messages = FindShown("MessageBoxUI/_message");
    if (messages.empty()) {
        return false;
    }
    const std::string text = TextOf(*messages.front()).value_or("");
    // Only an exact match with one of the two texts counts, so other message boxes are left to the
    // script.
    return std::ranges::any_of(kOfferTexts, [&text](std::string_view key) { return text == SystemText(key); });
}

void PlayThroughOffers(Player& player, std::string_view script) {
    for (const std::string_view line : Split(script, '\n')) {
        if (Trim(line).empty()) {
            continue;
        }
        if (line.starts_with(kUntil)) {
            const auto [condition, seconds] = ConditionAndPatience(line);
            Describing([&] {
                player.Until(
                    [&] {
                        TakeOffer(player);
                        try {
                            // This calls RunScript, since Play would rethrow the Failure as a
                            // std::runtime_error that the catch below does not take, ending the
                            // wait at the first miss.
                            RunScript(player, fmt::format("until {} within 0.25", condition));
                            return true;
                        } catch (const Failure&) {
                            return false;
                        }
                    },
                    condition, seconds);
            });
            continue;
        }
        Describing([&] {
            // A tap on an offer counts as still busy, so the state is judged only on a later try.
            player.Until([&] { return !TakeOffer(player) && IsSettled(); }, "the game was no longer busy",
                         kOffersSeconds);
        });
        Play(player, line);
    }
}

}  // namespace ff::drive
