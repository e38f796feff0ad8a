// The way from the main lobby to each long list that the benchmark scrolls, with the rows that the client itself is
// made to hold where the server has no say.
#include "tools/bench/ListWays.h"

#include "core/data/Table.h"
#include "core/tables/BeyondRules.h"
#include "engine/scene/Object.h"
#include "engine/ui/TextList.h"
#include "growth/beyond/HeroBeyond2UI.h"
#include "social/chat/ChattingUI.h"
#include "tools/bench/ListRows.h"
#include "tools/bench/Pages.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"
#include "tools/drive/Sight.h"

namespace ff::bench {

using drive::Failure;
using drive::Player;

namespace {

// The encyclopedia's entries are numbered as the tables number them, tab by ten thousand and hero.
constexpr int32_t kCodexEntriesPerTab = 10'000;
// Enough to scroll past every hero of a veteran's box and its copies.
constexpr int kDragsToHero = 40;

// The chat's lines come from the game's own path for a line, as many as the case asks, in place of those it had.
void FillChat(size_t lines) {
    auto* list = drive::FindShown("_normalChattingList").front()->Get<TextList>();
    list->Clear();
    for (size_t i = 0; i < lines; ++i) {
        ChattingUI::Instance->AddChat(
            fmt::format("[ffd95e]Bench{}[-]: line {} of the chat, long enough to wrap now "
                        "and then over the width of the window",
                        i % 40, i));
    }
}

// The encyclopedia lists what the tables say, which a player cannot add to: its first tab is made to list so many
// entries, every hero of the tables over and over, in place of the tables' own entries, for as long as the client
// runs. The stand-in's tables and those that players download stay as they are.
void FillCodex(size_t rows) {
    const int32_t tab = Table<BibleData>::TableList().front()->ID;
    const std::vector<RowPtr<Hero>>& heroes = Table<Hero>::TableList();
    std::vector<RowPtr<BibleGroupData>> entries;
    for (size_t i = 0; i < rows; ++i) {
        auto entry = std::make_shared<BibleGroupData>();
        entry->ID = tab * kCodexEntriesPerTab + static_cast<int32_t>(i);
        entry->BibleGroupID = tab;
        entry->HeroTableID = heroes[i % heroes.size()]->ID;
        entries.push_back(std::move(entry));
    }
    Table<BibleGroupData>::SetDataList(std::move(entries));
}

// A growth page of one of the account's heroes, which the hero list is scrolled down to from its top.
void OpenGrowth(Player& player, int32_t heroID, std::string_view button, std::string_view page) {
    RunScript(player, "tap Button_Hero\n wait 0.5");
    for (int drag = 0; drag < 3; ++drag) {
        RunScript(player, "drag HeroListUI/_list 0 -3000\n wait 1");
    }
    const std::string slot = fmt::format("HeroListSlot_{}", heroID);
    for (int drag = 0; !drive::IsReachable(slot); ++drag) {
        if (drag == kDragsToHero) {
            throw Failure("the hero list has no {}", slot);
        }
        RunScript(player, "drag HeroListUI/_list 0 400\n wait 1");
    }
    RunScript(player, fmt::format("tap {}\n until shown HeroInfoUI\n wait 0.5\n tap {}\n until shown {}\n wait 0.5",
                                  slot, button, page));
}

// The box's first row is one of the arranged items, since free items come first.
void OpenItemPage(Player& player, const char* tap, const char* page) {
    OpenItems(player, 0);
    RunScript(player, fmt::format("tap {}\n until shown {}\n wait 0.5", tap, page));
}

// A tab of the guild window, once its first row has come.
void OpenGuildTab(Player& player, int tab, std::string_view firstRow) {
    RunScript(player, fmt::format("tap Button_Guild\n wait 0.5\n tap Tab_Toggles{}\n until shown {}\n until hidden "
                                  "WaitUI\n wait 0.5",
                                  tab, firstRow));
}

}  // namespace

void OpenHeroes(Player& player, size_t) {
    RunScript(player, "wait 0.5\n tap Button_Hero\n wait 0.5");
}

void OpenItems(Player& player, size_t) {
    RunScript(player,
              "tap Button_Hero\n tap @OnSlotClick\n until shown HeroInfoUI\n wait 0.5\n tap _button_ItemManage\n until "
              "shown ItemInvenUI\n wait 0.5");
}

void OpenMaterials(Player& player, size_t) {
    RunScript(player,
              "tap Button_Hero\n tap @OnSlotClick\n until shown HeroInfoUI\n wait 0.5\n tap _button_Enchant\n until "
              "shown HeroEnchantUI\n wait 0.5");
}

void OpenHeroSale(Player& player, size_t) {
    OpenGrowth(player, kNovice, "_button_SellHero", "HeroSellUI");
}

void OpenCombination(Player& player, size_t) {
    OpenGrowth(player, kCombinable, "_button_Combination", "HeroSynthesizeUI");
}

void OpenBeyond(Player& player, size_t) {
    OpenGrowth(player, kSixStar, "_button_HeroBeyond", "HeroBeyondUI");
}

// The transcended Cinder's own page: a plain copy would open the transcendence of one material instead.
void OpenBeyond2(Player& player, size_t) {
    RunScript(player, kToTranscendedCinder);
    RunScript(player, "tap _button_HeroBeyond\n until shown HeroBeyond2UI\n wait 0.5");
    const CardInfoPtr& target = HeroBeyond2UI::Instance->Cells().Target();
    if (!target || target->_beyond < kSeveralMaterialsBeyond) {
        throw Failure("the transcendence past the 44th opened for a hero transcended {} times",
                      target ? static_cast<int>(target->_beyond) : 0);
    }
}

void OpenEvolution(Player& player, size_t) {
    OpenGrowth(player, 1095, "_button_HeroEvolution", "HeroEvolutionUI");
}

void OpenSlotOpening(Player& player, size_t) {
    OpenGrowth(player, kSixStar, "_button_HeroUltimateEnchant", "HeroUltimateEnchantUI");
}

void OpenAwakening(Player& player, size_t) {
    OpenGrowth(player, kSixStar, "Obj_HeroAwakeButton", "HeroAwakeUI");
}

void OpenVisitedHeroes(Player& player, size_t) {
    RunScript(player,
              fmt::format("visit Bench{}\n until shown OtherUserLobbyUI\n wait 0.5\n tap Button_HeroInven\n until "
                          "shown Obj_HeroInven\n wait 0.5",
                          kVisitedPlayer));
}

void OpenSell(Player& player, size_t) {
    OpenItemPage(player, "Button_Sell", "ItemSellUI");
}

void OpenEnchant(Player& player, size_t) {
    OpenItemPage(player, "ItemListSlot_0/Obj_EnchantButton", "ItemEnchantUI");
}

void OpenSynthesis(Player& player, size_t) {
    OpenItemPage(player, "ItemListSlot_0/Obj_SynthesizeButton", "ItemSynthesizeUI");
}

void OpenMail(Player& player, size_t) {
    RunScript(player, "tap _mailBoxButton\n until reachable PresentSlot[0]\n wait 0.5");
}

void OpenMissions(Player& player, size_t rows) {
    RunScript(player,
              "tap Button_Mission\n until shown MissionListSlot[0]\n until hidden WaitUI\n tap Tab_Toggles1\n until "
              "hidden WaitUI\n wait 0.5");
    if (drive::IsShown("Toogle_ShowAll/On") != (rows > kShownMissions)) {
        RunScript(player, "tap Toogle_ShowAll\n wait 0.3");
    }
}

void OpenFriends(Player& player, size_t) {
    RunScript(player, "tap Button_Friend\n until shown FriendSlot[0]\n wait 0.5");
}

void OpenMembers(Player& player, size_t) {
    RunScript(player, "tap Button_Guild\n until shown GuildMemberSlotUI[0]\n wait 0.5");
}

void OpenRanking(Player& player, size_t) {
    RunScript(player, "tap Button_Guild\n wait 0.5\n tap Tab_Toggles6\n until shown GuildRankListSlot[0]\n wait 0.5");
}

void OpenArena(Player& player, size_t) {
    RunScript(player,
              "tap Button_Battle\n until reachable Button_Arena\n forget\n tap Button_Arena\n until received "
              "S2C_ArenaRankList\n until reachable Button_StartArena\n wait 0.5");
}

void OpenWorldBoss(Player& player, size_t) {
    RunScript(player,
              "tap Button_Battle\n until reachable Button_WorldBoss\n forget\n tap Button_WorldBoss\n until received "
              "S2C_BossBattleRankList\n until reachable Button_StartBoss\n wait 0.5");
}

// The first guild of the ranking, which the arranging put there.
void OpenOtherGuild(Player& player, size_t) {
    OpenGuildTab(player, 6, "GuildRankListSlot[0]");
    RunScript(player,
              "tap GuildRankListSlot[0]/Button_DetailInfo\n until shown OtherGuildMemberSlotUI[0]\n until hidden "
              "WaitUI\n wait 0.5");
}

void OpenSearch(Player& player, size_t) {
    OpenGuildTab(player, 3, "SearchGuildSlotUI[0]");
    RunScript(player,
              "type Input_SearchGuild Found\n forget\n tap Button_Search\n until received S2C_GuildSearch\n until "
              "hidden WaitUI\n wait 0.5");
}

void OpenBossRanking(Player& player, size_t) {
    OpenGuildTab(player, 4, "GuildBossRankSlot[0]");
}

void OpenApplicants(Player& player, size_t) {
    OpenGuildTab(player, 5, "GuildJoinWaitUserSlotUI[0]");
}

void OpenChat(Player& player, size_t lines) {
    RunScript(player, "tap Button_Chat\n until shown _normalChattingList\n wait 0.5");
    FillChat(lines);
    player.Step();
}

// The page builds its list when a tab is chosen, and keeps the tab from one visit to the next: choosing another tab
// and the first again builds it from the entries just made.
void OpenCodex(Player& player, size_t rows) {
    FillCodex(rows);
    RunScript(player, "tap Button_Bible\n until reachable _tabs2\n tap _tabs2\n wait 0.3\n tap _tabs1\n wait 0.5");
}

}  // namespace ff::bench
