#include <gtest/gtest.h>

#include "screens/battle/BattleKinds.h"
#include "screens/navigation/PageTable.h"

namespace ff {
namespace {

using enum LobbyPage;

// "Back" from a preparation page must lead to the page that the battle was started from.
TEST(BattleKindsTest, AReadyPageIsInThePageTableBelowItsKindsModePage) {
    for (const BattleKind& kind : AllBattleKinds()) {
        SCOPED_TRACE(static_cast<int>(kind.type));
        if (kind.modePage != kStateNone) {
            EXPECT_NE(FindPageRow(kind.modePage), nullptr);
        }
        if (kind.readyPage == kStateNone) {
            continue;
        }
        const PageRow* ready = FindPageRow(kind.readyPage);
        ASSERT_NE(ready, nullptr);
        EXPECT_EQ(ready->parent, kind.modePage == kStateNone ? kBattleLobby : kind.modePage);
        EXPECT_NE(kind.start, BattleKind::Start::kNone);
    }
}

// The toggle that switches repetition on lies on the preparation page, and each kind repeats on its own flag.
TEST(BattleKindsTest, AKindThatRepeatsHasAReadyPageAndAFlagOfItsOwn) {
    int repeatingKinds = 0;
    for (const BattleKind& kind : AllBattleKinds()) {
        SCOPED_TRACE(static_cast<int>(kind.type));
        if (kind.hasAutoSetup) {
            EXPECT_NE(kind.repeats, nullptr);
        }
        if (!kind.repeats) {
            continue;
        }
        ++repeatingKinds;
        EXPECT_NE(kind.readyPage, kStateNone);
        AutoRepeat repeat;
        repeat.*kind.repeats = true;
        for (const BattleKind& other : AllBattleKinds()) {
            EXPECT_EQ(other.IsRepeating(repeat), other.type == kind.type) << static_cast<int>(other.type);
        }
    }
    EXPECT_EQ(repeatingKinds, 5);
}

// A kind that is started needs the pages and looks that its start and its screen use.
TEST(BattleKindsTest, AStartedKindHasWhatItsStartAndItsScreenNeed) {
    for (const BattleKind& kind : AllBattleKinds()) {
        SCOPED_TRACE(static_cast<int>(kind.type));
        if (kind.start == BattleKind::Start::kModePage) {
            EXPECT_NE(kind.modePage, kStateNone);
        }
        if (kind.start != BattleKind::Start::kNone) {
            EXPECT_TRUE(kind.IsStarted());
        }
        if (kind.IsStarted()) {
            EXPECT_FALSE(kind.music.empty());
            EXPECT_NE(kind.loading, LoadingUI::LoadingUIState::kNone);
        }
    }
}

// The kind comes from the server as a byte.
TEST(BattleKindsTest, AValueThatIsNoKindReadsAsNone) {
    for (const int value : {11, 200, 255}) {
        const BattleKind& kind = KindOf(static_cast<BattleType>(value));
        EXPECT_EQ(kind.type, eBattle_None);
        EXPECT_FALSE(kind.IsStarted());
    }
    EXPECT_EQ(KindOf(eBattle_PreViewMode).type, eBattle_PreViewMode);
}

}  // namespace
}  // namespace ff
