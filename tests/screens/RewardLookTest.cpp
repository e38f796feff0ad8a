#include "screens/rewards/RewardLook.h"

#include "core/text/Texts.h"
#include "tests/support/GameTest.h"

namespace ff {
namespace {

using RewardLookTest = GameTest;

// A key with no text would leave a label empty, in whichever place shows that kind; most kinds are seen rarely.
TEST_F(RewardLookTest, EveryKindHasItsRowAndEveryKeyInItNamesAText) {
    for (const auto& [name, value] : NamesOf(PresentItemType{}).Members()) {
        SCOPED_TRACE(name);
        const RewardLook* look = FindRewardLook(PresentItemType{value});
        ASSERT_TRUE(look);
        EXPECT_EQ(look->kind, PresentItemType{value});
        const RewardLook::Mail& mail = look->mail;
        for (const char* key :
             {look->result.tower, look->result.daily, look->cell, mail.key, mail.received, mail.name}) {
            if (key) {
                EXPECT_NE(GameText(key), "") << key;
            }
        }
    }
    EXPECT_FALSE(FindRewardLook(PresentItemType{-1}));
    EXPECT_FALSE(FindRewardLook(PresentItemType{15}));
}

}  // namespace
}  // namespace ff
