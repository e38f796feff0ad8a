// A server that keeps the line open and acts on a request that went at once, but never answers it. The game offers to
// ask again once a queued request would have timed out, connects again without sending the request twice, and asks
// for the account afresh: the player is never left under the busy indicator or in front of an empty screen, and the
// account ends as after a sound run.
#include <gtest/gtest.h>

#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Mission.h"
#include "net/protocol/messages/OwnedStage.h"
#include "server/Server.h"
#include "tests/endurance/Endurance.h"
#include "tests/endurance/Ledger.h"

namespace ff::drive {
namespace {

using server::Mishap;

constexpr std::string_view kOffer =
    "until contains MessageBoxUI/_message \"has not answered\" within 21\ntap MessageBoxUI/_okButton";

struct Silence {
    std::string_view name;
    // Played on a sound line first, and followed by `home`; may be empty.
    std::string_view account;
    std::vector<PacketType> unanswered;
    // Up to the request that goes unanswered.
    std::string_view act;
    // What a sound run sees of the answer.
    std::string_view answered;
    // Where the game offers to ask again; empty where `act` takes the offer itself, as the login does.
    std::string_view offer = kOffer;
    // In both runs, after the answer or the offer.
    std::string_view after;
};

const Silence kSilences[] = {
    {"TheFirstHeroList",
     "",
     {C2S_CardInvenInfo::kType},
     "login veteran",
     "",
     "",
     "tap Button_Hero\nuntil reachable HeroListUI/HeroListSlot_1006"},
    {"MissionReward",
     "login veteran",
     {C2S_DailyMissionGetReward::kType, C2S_NormalMissionGetReward::kType},
     "tap Button_Mission\nuntil shown MissionListSlot\nwait 0.5\ntap MissionListSlot[0]/_button_GetReward",
     "until contains MessageBoxUI/_message \"mailbox\"\ntap MessageBoxUI/_okButton"},
    // The screen gives up by itself, and asks for the hero list on its way back.
    {"HeroCombination",
     "login veteran",
     {C2S_CombinationCard::kType},
     "tap Button_Hero\nuntil reachable HeroListUI/_list\ndrag HeroListUI/_list 0 700\nwait 1\n"
     "drag HeroListUI/_list 0 700\nwait 1\ntap HeroListUI/HeroListSlot_1005\ntap _button_Combination\n"
     "until shown HeroSynthesizeUI\ntap HeroSynthesizeUI/_list/HeroListSlot_1015\ntap Button_Start\n"
     "until shown HeroSynthesizeResultUI",
     "until shown GetCardUI\ntap GetCardUI/Button_Ok",
     "until shown HeroListUI within 25",
     "until shown HeroListUI\nuntil text InventoryUI/_label_Count \"164/200\""},
    {"OwnedStageGold",
     "login veteran",
     {C2S_DMGetGold::kType},
     "stages mine\nuntil shown MyDMPanel\ntap MyDMSlot[0]/Button_DMGetGold",
     "until reachable MessageBoxUI/_okButton\ntap MessageBoxUI/_okButton",
     kOffer,
     "until text _goldLabel \"5,000,600\"\ntap MyDMPanel/Button_Close"},
};

void PrintTo(const Silence& silence, std::ostream* out) {
    *out << silence.name;
}

void Prepare(Player& player, const Silence& silence) {
    if (!silence.account.empty()) {
        Play(player, silence.account);
        Play(player, "home");
    }
}

class SilentServer : public testing::TestWithParam<Silence> {};

TEST_P(SilentServer, AnUnansweredRequestIsOfferedAgainAndPaysOnce) {
    const Silence& silence = GetParam();
    const Ledger sound = [&silence] {
        Player player({.seed = Seed()});
        Prepare(player, silence);
        Play(player, silence.act);
        Play(player, silence.answered);
        Play(player, silence.after);
        Play(player, "home");
        const Ledger ledger = ReadLedger(player);
        player.Finish();
        return ledger;
    }();

    Player player({.seed = Seed()});
    Prepare(player, silence);
    for (const PacketType request : silence.unanswered) {
        player.GetServer().Arrange({.kind = Mishap::kDropReply, .request = request});
    }
    Play(player, silence.act);
    Play(player, silence.offer);
    PlayThroughOffers(player, silence.after);
    Play(player, "home");
    EXPECT_EQ(ReadLedger(player), sound);
    player.Finish();
}

INSTANTIATE_TEST_SUITE_P(EverySite, SilentServer, testing::ValuesIn(kSilences),
                         [](const testing::TestParamInfo<Silence>& silence) {
                             return std::string(silence.param.name);
                         });

}  // namespace
}  // namespace ff::drive
