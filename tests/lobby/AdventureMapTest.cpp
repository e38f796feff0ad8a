/*
 * Covers the battle lobby's adventure map: the chapter it opens on, the checks before a start,
 * what happens on coming back from a battle, and the list of drops. Most tests set the account's
 * progress or a flag, enter the lobby, and read the outcome from the visible objects, the message
 * box or the last C2S_BattleStart. Stages count from 1 through all chapters, nine to a chapter,
 * while chapters count from 0.
 */
#include <gmock/gmock.h>

#include "core/data/Table.h"
#include "core/text/Texts.h"
#include "engine/scene/Attributes.h"
#include "modes/BattleResultPanel.h"
#include "net/protocol/messages/Battle.h"
#include "screens/battle/BattleChoices.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

using testing::IsEmpty;

class AdventureMapTest : public LobbyFixture {
protected:
    // A letter for each stage: cleared, next, locked or absent.
    static std::string Stages() {
        // A stage that showed two marks would add two letters, so the string would grow past nine
        // and fail the comparison.
        std::string stages;
        for (int n = 1; n <= kStagesPerPage; ++n) {
            const std::string stage = "_advButton" + std::to_string(n);
            const size_t before = stages.size();
            stages += IsShown(stage + "/ClearObj") ? "c" : "";
            stages += IsShown(stage + "/NeedClearSpotObj") ? "n" : "";
            stages += IsShown(stage + "/LockObj") ? "l" : "";
            stages += stages.size() == before ? "-" : "";
        }
        return stages;
    }

    // The battle type has to be set first, because entering the lobby is what acts on it.
    void ReturnFrom(BattleType battleType) {
        BattleManager::Instance->SetBattleType(battleType);
        bar.ChangeState(LobbyPage::kBattleLobby);
    }

    // Refers to the service's own flag, so a test sees at once when the lobby switches the repeat
    // off.
    bool& repeats = Service<AutoRepeat>()._bAutoMission;
};

TEST_F(AdventureMapTest, ItOpensOnTheChapterOfTheNextStage) {
    const struct {
        int16_t cleared;
        int page;
        const char* stages;
    } cases[] = {{0, 0, "nllllllll"}, {17, 1, "ccccccccn"}, {18, 2, "nllllllll"}, {40, 2, "ccccccccc"}};
    for (const auto& [cleared, page, stages] : cases) {
        user._missionClearIndex = cleared;
        // With -1 no chapter is chosen, so the lobby picks one from the progress. After 17 stages
        // the next is 18, the last of chapter 1; after 18 it is 19, the first of chapter 2. A
        // count of 40 is past all 27 stages and stays on the last chapter.
        lobby._missionPage = -1;
        lobby.OnBattleButtonClick();
        EXPECT_EQ(lobby._missionPage, page);
        EXPECT_EQ(Stages(), stages);
        EXPECT_EQ(IsShown("_prevButton"), page > 0);
        EXPECT_EQ(IsShown("_nextButton"), page < 2);
    }
    lobby.OnNextButtonClick();
    EXPECT_EQ(BoxText(), GameText("LastAdventureTheme"));
    EXPECT_EQ(lobby._missionPage, 2);
}

TEST_F(AdventureMapTest, ProgressRedrawsTheChosenChapterAndAMissingStageLeavesAGap) {
    lobby.OnBattleButtonClick();
    std::vector<RowPtr<AdventureData>> stages = Table<AdventureData>::DataList();
    stages.resize(7);
    Table<AdventureData>::SetDataList(stages);
    // Stage 13 would be next, in the second chapter, but the map stays on the chapter already
    // open. Its last two stages have no table row and show no mark.
    user._missionClearIndex = 12;
    Step();
    EXPECT_EQ(Stages(), "ccccccc--");
}

TEST_F(AdventureMapTest, TheFirstFailingCheckStopsAStartAndTheRepeat) {
    CardInven& inventory = *CardInven::Instance;
    // Each case adds its trouble to those before it, and outranks them.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { user._selectDeck = 1; }, "LobbyUI_SetTeam_Message"},
        {[&] { user._pp = 0; }, "LobbyUI_NotEnoughKey_Message"},
        {[&] { inventory._itemInvenSize = 0; }, "LobbyUI_FullOfItemBox_Message"},
        {[&] { inventory._invenSize = 1; }, "LobbyUI_FullOfHeroBox_Message"},
    };
    lobby._lastPlayMissionIndex = 1;
    for (const auto& [addTrouble, key] : cases) {
        addTrouble();
        // The case before has switched the repeat off, so it is set again each time. The troubles
        // pile up, which makes the order of checks hero box, item box, keys, team.
        repeats = true;
        ReturnFrom(eBattle_Mission);
        EXPECT_EQ(BoxText(), GameText(key));
        EXPECT_FALSE(repeats);
    }
    EXPECT_THAT(Sent<C2S_BattleStart>(), IsEmpty());
    TapOk();
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kHeroManage);
}

TEST_F(AdventureMapTest, AStageIsAskedForByItsIndexUnlessItLiesBeyondTheLast) {
    // The index is chapter x 9 + number: 3 x 9 + 1 = 28 lies past the 27 stages, while 2 x 9 + 4 =
    // 22 is sent.
    lobby._missionPage = 3;
    lobby._missionNumber = 1;
    EXPECT_FALSE(lobby.SendMissionStart());
    EXPECT_THAT(Sent<C2S_BattleStart>(), IsEmpty());

    lobby._missionPage = 2;
    lobby._missionNumber = 4;
    EXPECT_TRUE(lobby.SendMissionStart());
    EXPECT_EQ(LastSent<C2S_BattleStart>().missionUID, 22);
}

TEST_F(AdventureMapTest, ARepeatStartsTheLastStageAgainIfThereWasOne) {
    // No stage has been played yet, so the repeat ends without a message or a request.
    repeats = true;
    ReturnFrom(eBattle_None);
    EXPECT_FALSE(repeats);
    EXPECT_EQ(BoxText(), "");

    repeats = true;
    lobby._lastPlayMissionIndex = 5;
    ReturnFrom(eBattle_Mission);
    EXPECT_EQ(LastSent<C2S_BattleStart>().missionUID, 5);
    EXPECT_TRUE(repeats);
}

TEST_F(AdventureMapTest, TheResultScreensChoiceIsActedOnOnce) {
    BattleResultPanel& result = Open<BattleResultPanel>("BattleResultPanel");
    const std::pair<bool*, int> cases[] = {{&result.isNextAdvPlayClicked, 6}, {&result.isRePlayClicked, 5}};
    for (const auto& [choice, stage] : cases) {
        // Set anew for each case, so that the next stage is 5 + 1 = 6 and the replay is 5 itself.
        lobby._lastPlayMissionIndex = 5;
        *choice = true;
        ReturnFrom(eBattle_Mission);
        EXPECT_EQ(LastSent<C2S_BattleStart>().missionUID, stage);
        EXPECT_FALSE(*choice);
        // The refusal settles the first request before the second case makes its own.
        Reply(S2C_BattleStart{.result = kBattleStart_NotEnoughPP});
    }
}

TEST_F(AdventureMapTest, AnotherModesPageReopensOnceAfterItsBattle) {
    const std::pair<BattleType, LobbyPage> cases[] = {
        {eBattle_Arena, LobbyPage::kArenaInfo},
        {eBattle_Boss, LobbyPage::kBossBattleInfo},
        {eBattle_Tower, LobbyPage::kTowerLobby},
        {eBattle_DailyDungeon, LobbyPage::kDailyDungeonLobby},
        {eBattle_MiningDungeon, LobbyPage::kMiningDungeonUI},
    };
    for (const auto& [battleType, page] : cases) {
        ReturnFrom(battleType);
        EXPECT_EQ(bar.CurrentStaet(), page);
        EXPECT_FALSE(IsShown("_battleLobbyPanel"));
        // Going back enters the battle lobby again, and this time the mode's page must not reopen.
        bar.OnBackButtonClick();
        EXPECT_TRUE(IsShown("_battleLobbyPanel"));
    }
}

TEST(DropOrder, ItemsGoByGradeThenAccessoriesFirstWhicheverWayTheyAreCompared) {
    const auto item = [](int grade, ItemType type) {
        ItemData data;
        data.Grade = grade;
        data.Type = type;
        return data;
    };
    const ItemData inOrder[] = {item(3, ItemType::eIT_Weapon), item(2, ItemType::eIT_Accessory),
                                item(2, ItemType::eIT_Weapon)};
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            // The expected value is -1, 0 or 1 by position in the list, so both directions of each
            // pair are compared, and each item with itself gives 0.
            EXPECT_EQ(AdvDropInfoUI::ItemSort(inOrder[a], inOrder[b]), (a > b) - (a < b)) << a << " " << b;
        }
    }
}

TEST_F(AdventureMapTest, TheDropListReusesItsEntriesAndGivesUpOnAnUnfitTemplate) {
    const auto shownEntries = [] {
        // Entries hidden for later use are skipped, so the count falls from 24 to 18 when the
        // shorter tab is chosen.
        return AdvDropInfoUI::Instance->Owner().GetAllInChildren<AdvDropInfoSlot>(Hidden::kSkipped).size();
    };
    lobby.OnBattleButtonClick();
    lobby.OnDropInfoClick();
    EXPECT_EQ(TextOf("Label_AdvTitle"), "Found in Whisperwood");
    EXPECT_EQ(shownEntries(), 24u);
    Ui()->Find("_tabs2")->Get<Toggle>()->SetValue(true);
    EXPECT_EQ(shownEntries(), 18u);
    AdvDropInfoUI::Instance->Show(99);
    EXPECT_EQ(shownEntries(), 0u);

    AdvDropInfoUI& unfit = Open<AdvDropInfoUI>("AdvDropInfoUI");
    unfit.ApplyAttributes({{"Res_AdvDropInfoSlot", "GradeStars"}});
    unfit.Show(1);
    EXPECT_EQ(shownEntries(), 0u);
}

}  // namespace
}  // namespace ff
