/*
 * Pushes server messages about owned stages into the DMManager singleton and checks its holder
 * list, the message boxes, the packets sent and the rows of MyDMPanel. The panel opens on a list
 * of the player's own stages, but only if the manager asked for it. Its rows send the requests to
 * collect gold or give a stage up, and the answers to those make the client ask for the list again
 * instead of editing the rows in place.
 */
#include <gmock/gmock.h>

#include "modes/owned/DMManager.h"
#include "modes/owned/MyDMPanel.h"
#include "net/protocol/messages/OwnedStage.h"
#include "tests/modes/ModesFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OwnedStageTest : public ModesFixture {
protected:
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const DMListInfoData& entry : stages._dmList) {
            names.push_back(entry.name);
        }
        return names;
    }

    // The request must come first, since a list nobody asked for leaves the panel closed.
    void ShowMine(std::vector<DMInfoData> mine) {
        stages.Send_C2S_MyDMList();
        Push(S2C_MyDMList{std::move(mine)});
        RunFor(0.1f);
    }

    std::string RowText(size_t row, std::string_view label) const {
        return panel.Slots()[row]->Owner().Find(label)->Get<Label>()->Text();
    }

    MyDMPanel& panel = ModesFixture::Open<MyDMPanel>("MyDMPanel");
    DMManager& stages = DMManager::Instance();
};

TEST_F(OwnedStageTest, EachHolderIsColouredByHowManyStagesItHolds) {
    // Four stages take the second colour, one the first.
    const std::string four = "[0054FF]";
    const std::string one = "[ABF200]";
    stages.Send_C2S_DMListInfo();
    EXPECT_THAT(Sent<C2S_DMListInfo>(), testing::SizeIs(1));
    // Vantry holds stages 1, 3, 5 and 6, hence four. The empty name turns into "No owner." without
    // a colour.
    Push(S2C_DMListInfo{{{1, "Vantry"}, {2, ""}, {3, "Vantry"}, {4, "Tansy"}, {5, "Vantry"}, {6, "Vantry"}}});
    EXPECT_THAT(Names(), ElementsAre(four + "Vantry", "No owner.", four + "Vantry", one + "Tansy", four + "Vantry",
                                     four + "Vantry"));
    // The count is looked up by the plain name, without the colour tag that the list entries
    // carry.
    EXPECT_EQ(stages.GetUserCount("Vantry"), 4);
    EXPECT_EQ(stages.GetUserCount("No owner."), 1);
}

TEST_F(OwnedStageTest, AChallengeThatStartsChangesNothingAndARefusalIsExplained) {
    stages.Send_C2S_DMStart(12);
    EXPECT_EQ(LastSent<C2S_DMStart>().missionUID, 12);
    Push(S2C_DMStart{eDM_Start, "Vantry"});
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(battle._battleType, eBattle_None);

    Push(S2C_DMStart{eDM_AlreadyPlayDM, "Vantry"});
    EXPECT_EQ(BoxText(), "You have already challenged a stage today.");
    // Each box is closed before the next push, so the text read afterwards belongs to that push.
    // That is also how the unknown result 9 is seen to open no box.
    TapOk();
    Push(S2C_DMStart{eDM_NotPartyFull, "Vantry"});
    EXPECT_EQ(BoxText(), "A challenge needs a full team of five.");
    TapOk();
    Push(S2C_DMStart{static_cast<DMStartResult>(9), ""});
    EXPECT_EQ(BoxText(), "");
}

TEST_F(OwnedStageTest, ThePanelOpensOnlyForTheListItAskedFor) {
    Push(S2C_MyDMList{{{.dmIndex = 3}}});
    EXPECT_FALSE(panel.IsShown());
    // The pair straddles a boundary: index 9 reads 1-9 and index 10 reads 2-1.
    ShowMine({{.dmIndex = 9, .saveGold = 1200}, {.dmIndex = 10, .saveGold = 0}});
    EXPECT_TRUE(panel.IsShown());
    EXPECT_FALSE(IsShown("_dmEmptyLabel"));
    EXPECT_EQ(RowText(0, "_dungeonLabel"), "Stage 1-9");
    EXPECT_EQ(RowText(0, "_getGoldLabel"), "1,200 stored");
    EXPECT_EQ(RowText(1, "_dungeonLabel"), "Stage 2-1");
    // Twenty row objects exist although two stages were sent, so the size of Slots() does not tell
    // how many stages are held; a spare row is merely inactive.
    EXPECT_EQ(panel.Slots().size(), 20u);
    EXPECT_EQ(panel.Slots()[1]->Owner().LocalPosition().y, 7.0f);

    ShowMine({});
    EXPECT_TRUE(IsShown("_dmEmptyLabel"));
    EXPECT_FALSE(panel.Slots()[0]->Owner().IsActiveInHierarchy());
}

TEST_F(OwnedStageTest, GoldIsCollectedOnlyWhereThereIsSomeAndOnlyASuccessSaysSo) {
    ShowMine({{.dmIndex = 4, .saveGold = 600}, {.dmIndex = 12, .saveGold = 0}});
    panel.Slots()[1]->OnClickDMGetGold();
    EXPECT_THAT(Sent<C2S_DMGetGold>(), IsEmpty());

    panel.Slots()[0]->OnClickDMGetGold();
    EXPECT_EQ(LastSent<C2S_DMGetGold>().missionUID, 4);
    // Drops the list request made by ShowMine. From here the counts 1 and 2 show one new request
    // for each reply, the empty result included.
    ForgetSent();
    Push(S2C_DMGetGold{kDMGetGoldEmpty, 0});
    EXPECT_EQ(BoxText(), "");
    EXPECT_THAT(Sent<C2S_MyDMList>(), testing::SizeIs(1));
    Push(S2C_DMGetGold{kDMGetGoldSuccess, 600});
    EXPECT_EQ(BoxText(), "The stored gold is yours.");
    EXPECT_THAT(Sent<C2S_MyDMList>(), testing::SizeIs(2));
}

TEST_F(OwnedStageTest, AStageIsGivenUpAfterAYesAndTheListComesAgain) {
    ShowMine({{.dmIndex = 4, .saveGold = 600}});
    panel.Slots()[0]->OnClickDMOut();
    EXPECT_EQ(BoxText(), "Give this stage up? Its stored gold stays behind.");
    EXPECT_THAT(Sent<C2S_DMOut>(), IsEmpty());
    TapOk();
    EXPECT_EQ(LastSent<C2S_DMOut>().missionUID, 4);
    // Without this, the request from ShowMine would be counted along with the one that the
    // S2C_DMOut reply causes.
    ForgetSent();
    Push(S2C_DMOut{4});
    EXPECT_THAT(Sent<C2S_MyDMList>(), testing::SizeIs(1));
}

}  // namespace
}  // namespace ff
