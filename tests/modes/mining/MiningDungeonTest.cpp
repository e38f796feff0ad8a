/*
 * Plays the server for the mining page: a test opens the page, hands it replies and reads back
 * labels, toggles, sprite colours and the packets it sent. Showing the page asks for the key info,
 * and the content stays hidden until that reply arrives. A dig normally goes from the button to
 * the preparation page and then through a signal to the start packet, while the repeat flag sends
 * the start as soon as the key info is in.
 */
#include <gmock/gmock.h>

#include "modes/ModeSignals.h"
#include "modes/mining/MiningDungeonUI.h"
#include "net/protocol/messages/Battle.h"
#include "tests/modes/ModesFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MiningDungeonTest : public ModesFixture {
protected:
    // The reply has to come after Show, because it answers the request that Show sends.
    void Open(int32_t keys, int64_t seconds = 0) {
        mine.Show();
        Reply(S2C_MiningKeyInfo{keys, seconds});
        RunFor(0.1f);
    }

    bool IsOn(std::string_view name) const { return mine.Owner().Find(name)->Get<Toggle>()->Value(); }

    // The red channel alone tells a lit key (1.0) from a dark one (0.3). Sprite names count from
    // 1, so element 0 is _sprite_Keys1.
    std::vector<float> KeyBrightness() const {
        std::vector<float> brightness;
        for (int i = 1; i <= 5; ++i) {
            brightness.push_back(mine.Owner().Find(fmt::format("_sprite_Keys{}", i))->Get<Sprite>()->GetColor().r);
        }
        return brightness;
    }

    MiningDungeonUI& mine = ModesFixture::Open<MiningDungeonUI>("MiningDungeonUI");
};

TEST_F(MiningDungeonTest, AFreshPageShowsTheEasiestDepthAndThenTheOneChosenLast) {
    Open(5);
    EXPECT_TRUE(IsOn("_levelofDifficultyToggle0"));
    EXPECT_EQ(TextOf("Label_DungeonName"), "Glimmer Mine (Easy)");
    EXPECT_EQ(TextOf("_label_RewardItemName"), "Awakening Stone x5");
    EXPECT_EQ(TextOf("_label_LevelOfdiffultyTip3"), "Enemy level 48");
    EXPECT_FALSE(IsShown("_label_ChargeTime"));

    Tap("_levelofDifficultyToggle3");
    EXPECT_EQ(TextOf("_label_RewardItemName"), "Awakening Stone x50");
    mine.Hide();
    mine.Show();
    EXPECT_FALSE(IsShown("_uiObj"));
    Reply(S2C_MiningKeyInfo{5, 0});
    EXPECT_TRUE(IsOn("_levelofDifficultyToggle3"));
    EXPECT_EQ(Service<StageSelection>().SelectMiningDungeonData->ID, 4);
}

TEST_F(MiningDungeonTest, TheKeysAreLitAsTheyAreHeld) {
    Open(0, 300);
    EXPECT_THAT(KeyBrightness(), ElementsAre(0.3f, 0.3f, 0.3f, 0.3f, 0.3f));
    UserInfo::Instance->_miningDungonkey = 3;
    UserInfo::Instance->_miningDungeonKeyNextChargeTime = 59;
    // The two values above went straight into the user data, so this call is what brings them to
    // the page.
    mine.UpdateCargeLabel();
    EXPECT_EQ(TextOf("_label_ChargeTime"), "0:59");
    EXPECT_THAT(KeyBrightness(), ElementsAre(1.0f, 1.0f, 1.0f, 0.3f, 0.3f));
}

TEST_F(MiningDungeonTest, TheBadgeShowsAnEventThatMultipliesTheStones) {
    for (const auto& [ratio, shown] : {std::pair{0, false}, {1, false}, {2, true}}) {
        lobby._miningDungeonRatio = static_cast<uint8_t>(ratio);
        Open(5);
        EXPECT_EQ(IsShown("Obj_Event"), shown);
        if (shown) {
            EXPECT_EQ(TextOf("Label_Event"), "x2");
        }
        mine.Hide();
    }
}

TEST_F(MiningDungeonTest, StartGoesThroughThePreparationAndTheRepeatDigsAgainAtOnce) {
    Open(5);
    Tap("_levelofDifficultyToggle1");
    Tap("Button_Dig");
    EXPECT_EQ(bar.CurrentStaet(), LobbyPage::kMiningDungeonBattleReady);
    EXPECT_THAT(Sent<C2S_MiningDungeonStart>(), IsEmpty());
    // The signal stands in for the confirmation on the preparation page; the check above shows
    // that the button alone sent no start.
    Service<ModeSignals>().startMiningDungeon.Emit();
    EXPECT_EQ(LastSent<C2S_MiningDungeonStart>().tableID, 2);

    Reply(S2C_MiningDungeonStart{kMiningDungeonStartResult_Success, 77});
    EXPECT_FALSE(mine.IsShown());
    repeat.IsMiningDungeonAutoRestart = true;
    // The first start carried tableID 2 as well, so without this the last check would pass even if
    // the repeat sent nothing.
    ForgetSent();
    mine.Show();
    EXPECT_THAT(Sent<C2S_MiningKeyInfo>(), testing::SizeIs(1));
    Reply(S2C_MiningKeyInfo{4, 100});
    EXPECT_EQ(LastSent<C2S_MiningDungeonStart>().tableID, 2);
}

TEST_F(MiningDungeonTest, ADepthWithoutARowHasNoNameAndStartsNothing) {
    std::vector<RowPtr<MiningDungeonData>> rows = Table<MiningDungeonData>::DataList();
    // Only the row behind toggle 1 goes, so the page still opens normally on the easiest depth.
    std::erase_if(rows, [](const RowPtr<MiningDungeonData>& row) { return static_cast<int>(row->Level) == 1; });
    Table<MiningDungeonData>::SetDataList(rows);
    Open(5);
    ASSERT_EQ(TextOf("Label_DungeonName"), "Glimmer Mine (Easy)");

    Tap("_levelofDifficultyToggle1");
    EXPECT_EQ(TextOf("Label_DungeonName"), "");
    EXPECT_EQ(Service<StageSelection>().SelectMiningDungeonData, nullptr);
    Tap("Button_Dig");
    EXPECT_FALSE(ready.IsShown());
    // Button, signal and repeat are each tried without forgetting packets in between, so the
    // single check at the end covers all three.
    Service<ModeSignals>().startMiningDungeon.Emit();
    repeat.IsMiningDungeonAutoRestart = true;
    mine.Hide();
    mine.Show();
    Reply(S2C_MiningKeyInfo{5, 0});
    EXPECT_THAT(Sent<C2S_MiningDungeonStart>(), IsEmpty());
}

}  // namespace
}  // namespace ff
