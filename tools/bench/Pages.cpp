// Visiting every page again and again, for what memory it keeps.
#include "tools/bench/Pages.h"

#include <malloc.h>

#include "social/chat/ChattingUI.h"
#include "tools/bench/Launch.h"
#include "tools/bench/Measures.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff::bench {
namespace {

using drive::Player;

// The hero list scrolled down to the novices of grade 1, whose page offers their growth; the list keeps its place from
// one visit to the next, so the way scrolls as far as it goes.
#define FF_NOVICE                                                                                                   \
    "tap Button_Hero\n wait 0.5\n drag HeroListUI/_list 0 3000\n wait 1\n drag HeroListUI/_list 0 3000\n wait 1\n " \
    "drag HeroListUI/_list 0 3000\n wait 1\n tap HeroListSlot_1081\n until shown HeroInfoUI\n wait 0.5"
// A hero of grade 1 that can be combined, from the top of the list.
#define FF_COMBINABLE                                                                                        \
    "tap Button_Hero\n wait 0.5\n drag HeroListUI/_list 0 -3000\n wait 1\n drag HeroListUI/_list 0 -3000\n " \
    "wait 1\n drag HeroListUI/_list 0 -3000\n wait 1\n drag HeroListUI/_list 0 700\n wait 1\n "              \
    "drag HeroListUI/_list 0 700\n wait 1\n tap HeroListUI/HeroListSlot_1005\n until shown HeroInfoUI\n wait 0.5"
// The item box of the six-star hero.
#define FF_ITEM_BOX                                                                                           \
    "tap Button_Hero\n tap HeroListSlot_1006\n until shown HeroInfoUI\n wait 0.5\n tap _button_ItemManage\n " \
    "until shown ItemInvenUI\n wait 0.5"

constexpr PageWay kPages[] = {
    {"", "Button_Hero"},
    {"tap Button_Hero", "@OnSlotClick"},
    {"tap Button_Hero\n tap @OnSlotClick\n until shown HeroInfoUI\n wait 0.5", "_button_ItemManage"},
    {"", "Button_Commander"},
    {"", "Button_Bible"},
    {"", "Button_Mission"},
    {"", "Button_Friend"},
    {"", "Button_Guild"},
    {"", "Button_Shop"},
    {"", "Button_Battle"},
    {"", "_mailBoxButton"},
    {"", "Button_Option"},
    {"", "Button_Guide"},
    {"", "Button_ScenarioBook"},
    {"tap Button_Battle", "Button_Stage1"},
    {"tap Button_Battle", "Button_DropInfo"},
    {"tap Button_Battle", "Button_DailyDungeon"},
    {"tap Button_Battle", "Button_MiningDungeon"},
    {"tap Button_Battle", "Button_Tower"},
    {"tap Button_Battle", "Button_WorldBoss"},
    {"tap Button_Battle", "Button_Arena"},
    {"", "Button_Chat"},
    {"", "_userProfileObj"},
    {"tap Button_Hero", "Tab2"},
    {"tap Button_Hero\n tap HeroListSlot_1006\n until shown HeroInfoUI\n wait 0.5", "_button_HeroBeyond"},
    {"tap Button_Hero\n tap HeroListSlot_1006\n until shown HeroInfoUI\n wait 0.5", "Obj_HeroAwakeButton"},
    {"tap Button_Hero\n tap HeroListSlot_1006\n until shown HeroInfoUI\n wait 0.5", "_button_HeroUltimateEnchant"},
    {"tap Button_Hero\n tap HeroListSlot_1095\n until shown HeroInfoUI\n wait 0.5", "_button_HeroEvolution"},
    {"tap Button_Bible", "HeroBibleSlot_1006"},
    {"tap Button_Friend\n until reachable Button_Visit", "Button_Visit"},
    // The growth pages of heroes that can take them, and the items' own pages.
    {FF_NOVICE, "_button_Enchant"},
    {FF_NOVICE, "_button_SellHero"},
    {FF_COMBINABLE, "_button_Combination"},
    {FF_ITEM_BOX, "Button_Sell"},
    {FF_ITEM_BOX, "ItemListSlot_1/Obj_SynthesizeButton"},
    {FF_ITEM_BOX, "ItemListSlot_0/Obj_ItemAwakeButton"},
    {FF_ITEM_BOX "\n drag ItemList 0 430\n wait 1", "ItemListSlot_6/Obj_EnchantButton"},
    {"tap Button_Hero\n tap Tab2\n until reachable HeroSoulStoneSlot[0]", "HeroSoulStoneSlot[0]"},
    // The preparation pages of the modes, a ranked guild's page, a friend's heroes and the shop's purchase bonus.
    {"tap Button_Battle\n tap Button_Arena", "Button_StartArena"},
    {"tap Button_Battle\n tap Button_WorldBoss", "Button_StartBoss"},
    {"tap Button_Battle\n tap Button_Tower\n until shown _UIObject", "_button_BattleStart"},
    {"tap Button_Battle\n tap Button_MiningDungeon\n until shown _uiObj", "Button_Dig"},
    {"tap Button_Guild\n until hidden WaitUI\n tap Tab_Toggles6\n until reachable GuildRankListSlot[0]",
     "GuildRankListSlot[0]"},
    {"tap Button_Friend\n until reachable Button_Visit\n tap Button_Visit\n until shown OtherUserLobbyUI",
     "Button_HeroInven"},
    {"tap Button_Shop\n until reachable Button_PurchaseBonus", "Button_PurchaseBonus"},
    {"", "Button_DayReward", true},
    {"", "Button_LevelReward", true},
    {"", "Button_ConnectionEvent", true},
    {"", "Obj_SpecialEditionButton", true},
    {"", "Button_EventBoxInfo", true},
};

#undef FF_NOVICE
#undef FF_COMBINABLE
#undef FF_ITEM_BOX

// Long enough for a page's opening tween and the stand-in server's answer.
constexpr float kSettleSeconds = 1.0f;
constexpr int kSettlingRounds = 5;
constexpr int kStepsPerDrawing = 30;

double HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024.0;
}

}  // namespace

std::span<const PageWay> LobbyPages() {
    return kPages;
}

bool PressTowards(Player& player, const PageWay& page) {
    if (*page.before) {
        RunScript(player, page.before);
    }
    RunScript(player, "wait 0.5");
    if (page.mayBeAbsent && !drive::IsReachable(page.tap)) {
        return false;
    }
    player.Press(page.tap);
    return true;
}

void GoHome(Player& player) {
    if (ChattingUI::Instance && ChattingUI::Instance->IsWindowOpen()) {
        ChattingUI::Instance->HideChattingWIndow();
    }
    RunScript(player, "home");
}

void MeasurePages(const Effort& effort, Report& report) {
    Player player;
    RunScript(player, "login veteran");
    double settled = 0.0;
    int visits = 0;
    for (int round = 1; round <= effort.pageRounds; ++round) {
        for (const PageWay& page : kPages) {
            if (!PressTowards(player, page)) {
                continue;
            }
            player.Release();
            ++visits;
            // Some frames are drawn, so that what drawing keeps is counted too.
            for (int step = 0; step < static_cast<int>(kSettleSeconds * 60.0f); ++step) {
                player.Step();
                if (step % kStepsPerDrawing == 0) {
                    player.Draw();
                }
            }
            GoHome(player);
        }
        if (round == kSettlingRounds) {
            settled = HeapKilobytes();
        }
    }
    const double last = HeapKilobytes();
    report.AddWorst(Figure::kGrowth, (last / settled - 1.0) * 100.0,
                    fmt::format("{:+.0f} kB on {:.0f} kB after {} rounds of every page", last - settled, settled,
                                effort.pageRounds));

    const double megabytes = PeakMegabytes("self");
    const double bareMegabytes = Launch("fivefold-bare").peakMegabytes;
    report.AddWorst(
        Figure::kMemory, megabytes / bareMegabytes,
        fmt::format("{:.0f} MB over {:.0f} MB by the end of {} visits to pages", megabytes, bareMegabytes, visits));
}

}  // namespace ff::bench
