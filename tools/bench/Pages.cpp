// Visiting every page again and again, for what memory it keeps.
#include "tools/bench/Pages.h"

#include <malloc.h>

#include "server/Server.h"
#include "social/chat/ChattingUI.h"
#include "tools/bench/Arranging.h"
#include "tools/bench/Launch.h"
#include "tools/bench/Measures.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"
#include "tools/drive/Sight.h"

namespace ff::bench {
namespace {

using drive::Player;

// Enough gifts to fill the summary's first row, each taken anew by "receive all" at every visit.
constexpr size_t kMailboxGifts = 5;

void FillMailbox(server::Request& request) {
    ArrangeMail(request, kMailboxGifts);
}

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
    {"", "Button_Hero", "HeroManageUI"},
    {"tap Button_Hero", "@OnSlotClick", "HeroInfoUI"},
    {"tap Button_Hero\n tap @OnSlotClick\n until shown HeroInfoUI\n wait 0.5", "_button_ItemManage", "ItemInvenUI"},
    {"", "Button_Commander", "ManagerPanel"},
    {"", "Button_Bible", "HeroBibleUI"},
    {"", "Button_Mission", "MissionUI"},
    {"", "Button_Friend", "FriendUI"},
    {"", "Button_Guild", "GuildUI", false, &LeaveGuilds},
    {"", "Button_Shop", "ShopUI"},
    {"", "Button_Battle", "_battleLobbyPanel"},
    {"", "_mailBoxButton", "PresentUI", false, &FillMailbox},
    {"", "Button_Option", "OptionUI"},
    {"", "Button_Guide", "GuideUI"},
    {"", "Button_ScenarioBook", "ScenarioBookUI"},
    {"tap Button_Battle", "Button_Stage1", "BattleReadyUI"},
    {"tap Button_Battle", "Button_DropInfo", "AdvDropInfoUI"},
    {"tap Button_Battle", "Button_DailyDungeon", "DailyDungeonUI"},
    {"tap Button_Battle", "Button_MiningDungeon", "MiningDungeonUI"},
    {"tap Button_Battle", "Button_Tower", "TowerUI"},
    {"tap Button_Battle", "Button_WorldBoss", "BossBattlePanel"},
    {"tap Button_Battle", "Button_Arena", "ArenaPanel"},
    {"", "Button_Chat", "_normalChattingList"},
    {"", "_userProfileObj", "ChangeNickNameUI"},
    {"tap Button_Hero", "Tab2", "SoulStoneListUI"},
    {"tap Button_Hero\n tap HeroListSlot_1006\n until shown HeroInfoUI\n wait 0.5", "_button_HeroBeyond",
     "HeroBeyondUI"},
    {"tap Button_Hero\n tap HeroListSlot_1006\n until shown HeroInfoUI\n wait 0.5", "Obj_HeroAwakeButton",
     "HeroAwakeUI"},
    {"tap Button_Hero\n tap HeroListSlot_1006\n until shown HeroInfoUI\n wait 0.5", "_button_HeroUltimateEnchant",
     "HeroUltimateEnchantUI"},
    {"tap Button_Hero\n tap HeroListSlot_1095\n until shown HeroInfoUI\n wait 0.5", "_button_HeroEvolution",
     "HeroEvolutionUI"},
    {"tap Button_Bible", "HeroBibleSlot_1006", "HeroBibleHeroInfoUI"},
    {"tap Button_Friend\n until reachable Button_Visit", "Button_Visit", "OtherUserLobbyUI"},
    // The growth pages of heroes that can take them, and the items' own pages.
    {FF_NOVICE, "_button_Enchant", "HeroEnchantUI"},
    {FF_NOVICE, "_button_SellHero", "HeroSellUI"},
    {FF_COMBINABLE, "_button_Combination", "HeroSynthesizeUI"},
    {FF_ITEM_BOX, "Button_Sell", "ItemSellUI"},
    {FF_ITEM_BOX, "ItemListSlot_1/Obj_SynthesizeButton", "ItemSynthesizeUI"},
    {FF_ITEM_BOX, "ItemListSlot_0/Obj_ItemAwakeButton", "ItemAwakePopupUI"},
    {FF_ITEM_BOX "\n drag ItemList 0 430\n wait 1", "ItemListSlot_6/Obj_EnchantButton", "ItemEnchantUI"},
    {"tap Button_Hero\n tap Tab2\n until reachable HeroSoulStoneSlot[0]", "HeroSoulStoneSlot[0]", "SoulStonePopupUI"},
    // The preparation pages of the modes and the adventure's settings for repeating, a ranked guild's page, a friend's
    // heroes and the shop's purchase bonus.
    {"tap Button_Battle\n tap Button_Stage1\n until shown BattleReadyUI\n wait 0.3", "Obj_AutoSettupButton",
     "Obj_AutoSetup"},
    {"tap Button_Battle\n tap Button_Arena", "Button_StartArena", "BattleReadyUI"},
    {"tap Button_Battle\n tap Button_WorldBoss", "Button_StartBoss", "BattleReadyUI"},
    {"tap Button_Battle\n tap Button_Tower\n until shown _UIObject", "_button_BattleStart", "BattleReadyUI"},
    {"tap Button_Battle\n tap Button_MiningDungeon\n until shown _uiObj", "Button_Dig", "BattleReadyUI"},
    {"tap Button_Guild\n until hidden WaitUI\n tap Tab_Toggles6\n until reachable GuildRankListSlot[0]",
     "GuildRankListSlot[0]", "OtherGuildInfoUI", false, &LeaveGuilds},
    {"tap Button_Friend\n until reachable Button_Visit\n tap Button_Visit\n until shown OtherUserLobbyUI",
     "Button_HeroInven", "Obj_HeroInven"},
    {"tap Button_Shop\n until reachable Button_PurchaseBonus", "Button_PurchaseBonus", "PurchaseBonusUI"},
    {"", "Button_DayReward", "DayRewardUI", true},
    {"", "Button_LevelReward", "GrowthSupportBoxUI", true},
    {"", "Button_ConnectionEvent", "ConnectionRewardUI", true},
    {"", "Obj_SpecialEditionButton", "SpecialEditionUI", true},
    {"", "Button_EventBoxInfo", "MileageBoxListUI", true},
    // The shop's package, the marks offered to a guild's founder, the placeholder of a service that the desktop lacks,
    // and the first-clear rewards of the first stage that the veteran has not cleared.
    {"", "BuyItem_MonthlyPack", "PackagePopupUI", true},
    {"tap Button_Guild\n until hidden WaitUI", "Button_SelectMark", "Obj_SelectGuildMark", false, &LeaveGuilds},
    {"", "Button_Achievements", "PlaceholderUI"},
    {"tap Button_Battle", "Button_FirstClear9", "_firstClearUI"},
    // The guild's page as a plain member of another's guild, and as the master of a guild of two, whose member's row
    // offers the master's pop-up; the search for a guild to join.
    {"", "Button_Guild", "_guildInfoUI", false, &JoinHostGuild},
    {"tap Button_Guild\n until reachable Tab_Toggles4", "Tab_Toggles4", "_guildBossUI", false, &JoinHostGuild},
    {"tap Button_Guild\n until reachable GuildMemberSlotUI[1]/Obj_SetupButton", "GuildMemberSlotUI[1]/Obj_SetupButton",
     "GuildMemberSetupUI", false, &LeadGuildOfTwo},
    {"tap Button_Guild\n until reachable Tab_Toggles5", "Tab_Toggles5", "_guildMasterUI", false, &LeadGuildOfTwo},
    {"tap Button_Guild\n until reachable Tab_Toggles3", "Tab_Toggles3", "_guildSearchUI", false, &LeaveGuilds},
    // The transcendence past the 44th, of the Cinder that the list puts first by level.
    {kToTranscendedCinder, "_button_HeroBeyond", "HeroBeyond2UI", false, nullptr, kByGradeAgain},
    // All the mail at once, the question before quitting, which is declined, the coupon's field, the choice of
    // language, the help desk's message, and the friends to be made.
    {"tap _mailBoxButton\n until reachable Button_ReceiveAll", "Button_ReceiveAll", "PresentAllRecvUI", false,
     &FillMailbox},
    {"", kBackKey, "ExitMessageBoxUI", false, nullptr, "tap ExitMessageBoxUI/Button_Cancel"},
    {"tap Button_Option", "Button_Coupon", "InputMessageBoxUI", false, nullptr, "tap InputMessageBoxUI/_cancelButton"},
    {"tap Button_Option", "Button_Language", "Obj_Language", false, nullptr, "tap Button_LanguageCancel"},
    {"tap Button_Option", "Button_Center", "MessageBoxUI", false, nullptr, "tap MessageBoxUI/_okButton"},
    {"tap Button_Friend\n until reachable FriendUI/Tab_Toggles2", "FriendUI/Tab_Toggles2", "friendMakeUI"},
};

#undef FF_NOVICE
#undef FF_COMBINABLE
#undef FF_ITEM_BOX

// Long enough for a page's opening tween and the stand-in server's answer.
constexpr float kSettleSeconds = 1.0f;
constexpr int kSettlingRounds = 5;
constexpr int kStepsPerDrawing = 30;
// Two seconds, for a stand-in server under load.
constexpr int kOpeningSteps = 120;

double HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024.0;
}

}  // namespace

std::span<const PageWay> LobbyPages() {
    return kPages;
}

bool PressTowards(Player& player, const PageWay& page) {
    if (page.arrange && !player.GetServer().EditAccount(page.arrange)) {
        throw drive::Failure("nobody is logged in to arrange {} for", page.shows);
    }
    if (*page.before) {
        RunScript(player, page.before);
    }
    RunScript(player, "wait 0.5");
    const bool byKey = page.tap == std::string_view(kBackKey);
    if (page.mayBeAbsent && !byKey && !drive::IsReachable(page.tap)) {
        return false;
    }
    if (drive::IsShown(page.shows)) {
        throw drive::Failure("{} is shown before {} is tapped", page.shows, page.tap);
    }
    if (byKey) {
        player.HoldKey(Key::kBack);
    } else {
        player.Press(page.tap);
    }
    return true;
}

void LetGo(Player& player, const PageWay& page) {
    if (page.tap == std::string_view(kBackKey)) {
        player.ReleaseKey(Key::kBack);
    } else {
        player.Release();
    }
}

void ExpectOpened(Player& player, const PageWay& page) {
    for (int step = 0; !drive::IsShown(page.shows); ++step) {
        if (step == kOpeningSteps) {
            throw drive::Failure("tapping {} did not open {}", page.tap, page.shows);
        }
        player.Step();
    }
}

void GoHome(Player& player) {
    if (ChattingUI::Instance && ChattingUI::Instance->IsWindowOpen()) {
        ChattingUI::Instance->HideChattingWIndow();
    }
    RunScript(player, "home");
}

void Leave(Player& player, const PageWay& page) {
    if (*page.leave) {
        RunScript(player, page.leave);
    }
    GoHome(player);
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
            LetGo(player, page);
            ExpectOpened(player, page);
            ++visits;
            // Some frames are drawn, so that what drawing keeps is counted too.
            for (int step = 0; step < static_cast<int>(kSettleSeconds * 60.0f); ++step) {
                player.Step();
                if (step % kStepsPerDrawing == 0) {
                    player.Draw();
                }
            }
            Leave(player, page);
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
