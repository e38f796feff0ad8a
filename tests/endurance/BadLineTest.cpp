// A line that drips one byte at a time, and one that is cut at each step of the login, of a battle's outcome and of the
// flows that spend, earn or change the account (growth, the team, the commander, a change of name, shop, adverts and
// boosts, the push setting, the tower's reset, season rewards, packages, coupons, mail, missions, stay gifts, the
// festival box, the review, leaving and staying after all, a linked sign-in, the battles of the modes, friends, the
// arena team, guilds and their management): before the server has read the request, after it has acted on it, and
// halfway through its answer. The player gets back in through the game's own dialogs, to the same
// account, and the server pays each reward and takes each price exactly once, and keeps each change once.
#include <gtest/gtest.h>

#include "engine/scene/Services.h"
#include "net/Network.h"
#include "net/protocol/Messages.h"
#include "server/Server.h"
#include "tests/endurance/BadLineFlows.h"
#include "tests/endurance/Endurance.h"
#include "tests/endurance/Ledger.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Sight.h"

namespace ff::drive {
namespace {

using server::Mishap;

constexpr std::string_view kFirstStage = "tap Button_Battle\ntap Button_Stage1\ntap Button_BattleStart";
constexpr Mishap::Kind kCuts[] = {Mishap::kCutRequest, Mishap::kDisconnect, Mishap::kCutReply};
constexpr std::string_view kCutNames[] = {"before it was read", "after it was handled", "halfway through the answer"};

// The n-th request of its type.
struct Step {
    PacketType type;
    int earlier;
    // Numbered, and so sent again after a time-out; the others go once, at once.
    bool isQueued = true;
};

// The requests that `play` sends, also after the game has been launched again, each once however often it is resent.
// Pings are left out, since they come and go with the clock.
std::vector<Step> RequestsOf(Player& player, const std::function<void()>& play) {
    std::vector<Step> steps;
    std::vector<int32_t> numbers;
    Connections connections;
    player.Messages().sent.Connect(connections, [&](const CPacket& packet) {
        const int32_t number = packet.GetSequenceNumber();
        const bool isResent = number != 0 && std::ranges::count(numbers, number) > 0;
        if (!isResent && packet.getType() != C2S_Ping::kType) {
            numbers.push_back(number);
            const auto earlier = std::ranges::count(steps, packet.getType(), &Step::type);
            steps.push_back({packet.getType(), static_cast<int>(earlier), number != 0});
        }
    });
    play();
    return steps;
}

// Answers every offer to connect again until the stage's first clear is shown. The back key is left alone, since in a
// battle it offers to give up.
void SeeFirstStageThrough(Player& player) {
    player.Until(
        [&player] {
            if (IsReachable("MessageBoxUI/_okButton")) {
                player.Tap("MessageBoxUI/_okButton");
            }
            return IsShown("FirstClearItemGetUI");
        },
        "the first clear is shown", 240.0f);
}

void PlayFirstStage(Player& player) {
    Play(player, kFirstStage);
    SeeFirstStageThrough(player);
    Play(player, "home");
}

struct Reference {
    Ledger afterLogin;
    Ledger afterStage;
    std::vector<Step> login;
    std::vector<Step> stage;
};

// The same plays on a sound line.
const Reference& SoundLine() {
    static const Reference reference = [] {
        Reference made;
        Player player({.seed = Seed()});
        made.login = RequestsOf(player, [&] { Play(player, "login new"); });
        made.afterLogin = ReadLedger(player);
        made.stage = RequestsOf(player, [&] { PlayFirstStage(player); });
        made.afterStage = ReadLedger(player);
        return made;
    }();
    return reference;
}

TEST(BadLine, DrippingOneByteAtATimeStillLogsInAndPaysOnce) {
    const Reference& sound = SoundLine();
    // Short frames, so that the bytes come faster than the requests time out.
    Player player({.seed = Seed(), .frameSeconds = 0.002f});
    player.GetServer().SetTrickling(true);
    Play(player, "login new");
    EXPECT_EQ(ReadLedger(player), sound.afterLogin);
    PlayFirstStage(player);
    EXPECT_EQ(ReadLedger(player), sound.afterStage);
    player.Finish();
}

// Cuts the line at each step, each time in a new game that first plays `setup`. In ./check each step gets one kind of
// cut, taking turns; with three rounds or more, each gets all three.
void CutAtEachStep(const std::vector<Step>& steps, std::string_view setup,
                   const std::function<void(Player&, const Step&, Mishap::Kind)>& play) {
    for (int round = 0; round < Rounds(); ++round) {
        for (size_t index = 0; index < steps.size(); ++index) {
            const Step& step = steps[index];
            const size_t cut = (index + static_cast<size_t>(round)) % std::size(kCuts);
            SCOPED_TRACE(fmt::format("the line was cut at {} number {}, {}", PacketName(step.type), step.earlier + 1,
                                     kCutNames[cut]));
            try {
                Player player({.seed = Seed()});
                Play(player, setup);
                player.GetServer().Arrange({.kind = kCuts[cut], .request = step.type, .after = step.earlier});
                play(player, step, kCuts[cut]);
                player.Finish();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }
}

TEST(BadLine, CutAtEachStepOfTheLoginGetsBackInToTheSameAccount) {
    const Reference& sound = SoundLine();
    ASSERT_GT(sound.login.size(), 5u);
    CutAtEachStep(sound.login, "", [&sound](Player& player, const Step&, Mishap::Kind) {
        Play(player, "home");
        EXPECT_EQ(ReadLedger(player), sound.afterLogin);
    });
}

TEST(BadLine, CutAtEachStepOfABattlesOutcomePaysItOnce) {
    const Reference& sound = SoundLine();
    ASSERT_GT(sound.stage.size(), 2u);
    CutAtEachStep(sound.stage, "login new", [&sound](Player& player, const Step&, Mishap::Kind) {
        PlayFirstStage(player);
        EXPECT_EQ(ReadLedger(player), sound.afterStage);
    });
}

// --- The flows that spend or earn

struct FlowReference {
    std::vector<Step> steps;
    Ledger after;
};

void PlayFlow(Player& player, const Flow& flow) {
    PlayThroughOffers(player, flow.script);
    Play(player, "home");
}

// A request that goes at once is never sent again, so when the line is cut under it the flow may not come to its end.
// The player then tries once more from the lobby: the server must take what it never read, and turn down what it has
// already done.
void PlayFlowTryingAgain(Player& player, const Flow& flow) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            PlayFlow(player, flow);
            return;
        } catch (const std::runtime_error&) {
            PlayThroughOffers(player, "home");
        }
    }
}

// The flow as far as the line lets it go, and then home.
void PlayFlowOnce(Player& player, const Flow& flow) {
    try {
        PlayFlow(player, flow);
    } catch (const std::runtime_error&) {
        PlayThroughOffers(player, "home");
    }
}

class BadLineFlow : public testing::TestWithParam<Flow> {};

TEST_P(BadLineFlow, CutAtEachRequestTakesEachPriceAndPaysEachRewardOnce) {
    const Flow& flow = GetParam();
    const FlowReference sound = [&flow] {
        FlowReference made;
        Player player({.seed = Seed()});
        Play(player, flow.account);
        Play(player, "home");
        made.steps = RequestsOf(player, [&] { PlayFlow(player, flow); });
        made.after = ReadLedger(player);
        player.Finish();
        return made;
    }();
    ASSERT_FALSE(sound.steps.empty());
    CutAtEachStep(sound.steps, fmt::format("{}\nhome", flow.account),
                  [&](Player& player, const Step& step, Mishap::Kind cut) {
                      if (step.isQueued) {
                          PlayFlow(player, flow);
                      } else if (step.type == flow.buysAgain) {
                          // The player does not try again, and the account shows the purchase exactly when the server
                          // read it.
                          const Ledger before = ReadLedger(player);
                          PlayFlowOnce(player, flow);
                          EXPECT_EQ(ReadLedger(player), cut == Mishap::kCutRequest ? before : sound.after);
                          return;
                      } else {
                          PlayFlowTryingAgain(player, flow);
                      }
                      EXPECT_EQ(ReadLedger(player), sound.after);
                  });
}

INSTANTIATE_TEST_SUITE_P(EveryFlow, BadLineFlow, testing::ValuesIn(BadLineFlows()),
                         [](const testing::TestParamInfo<Flow>& flow) { return std::string(flow.param.name); });

}  // namespace
}  // namespace ff::drive
