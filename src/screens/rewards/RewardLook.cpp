/*
 * Answers how a kind of reward is drawn and worded, from a constant array with one row for each
 * PresentItemType. The enumeration's value is the index into the array, so a lookup needs no
 * search, but the rows must keep the enumeration's order; a compile-time check holds them to it.
 * The rows store text keys and an atlas kind, and AtlasName turns that kind into a name from
 * LinkObjects at run time.
 */
#include "screens/rewards/RewardLook.h"

#include <iterator>

#include "core/display/LinkObjects.h"

namespace ff {
namespace {

using enum PresentItemType;
using enum RewardCount;
using enum RewardAtlas;

// The words of a mail with so many of something, and of its confirmation.
constexpr const char* kSoMany = "PresentSlot_GetPresent";
// Shared by all the kAmount rows. The kDays row has a confirmation of its own, and heroes, items
// and boxes have none.
constexpr const char* kReceived = "Label_MailBoxReceivedMessage";
// For the two kNone rows, whose count stands for nothing.
constexpr const char* kInside = "PresentSlot_NoCountGetPresent";

// In the order of the enumeration.
// clang-format off
constexpr RewardLook kRewardLooks[] = {
    {ePresent_Ruby, kAmount, kShared,
     {.tower = "BattleResultPanel_GetItem"}, "FirstClearItemGetUI_Ruby",
     {"[F81F62]{0} ", kSoMany, kReceived, "StaticLabel_Ruby", true}},
    {ePresent_Topaz, kAmount, kShared,
     {"BattleResultPanel_GetItem", "BattleResultPanel_GetTOPAZ", "Topaz"}, "FirstClearItemGetUI_Topaz",
     {"[5BE516]{0} ", kSoMany, kReceived, "StaticLabel_Topaz", true}},
    {ePresent_PP, kAmount, kShared,
     {}, nullptr,
     {"[F9F30F]{0} ", kSoMany, kReceived, "StaticLabel_Key", true}},
    {ePresent_SP, kAmount, kShared,
     {}, nullptr,
     {"[BAD8FF]{0} ", kSoMany, kReceived, "StaticLabel_SilverKey", true}},
    {ePresent_RandomCard, kNone, kShared,
     {}, nullptr,
     {"[F8461E]{0}[-]  ", kInside}},
    {ePresent_Hero, kHeroRow, kShared,
     {}, "FirstClearItemGetUI_Item",
     {"", "PresentSlot_HeroPresent"}},
    {ePresent_Item, kItemRow, kShared,
     {}, nullptr,
     {"", "PresentSlot_ItemPresent"}},
    {ePresent_RandomItem, kNone, kShared,
     {}, nullptr,
     {"[38AEF4]{0}[-] ", kInside}},
    {ePresent_Gold, kAmount, kShared,
     {"BattleResultPanel_GetItem", "BattleResultPanel_GoldPlus"}, "FirstClearItemGetUI_Gold",
     {"[F8D200]{0} ", kSoMany, kReceived, "StaticLabel_Gold", true}},
    {ePresent_Soulstone, kAmount, kShared,
     {.tower = "BattleResultPanel_GetPresent"}, "FirstClearItemGetUI_SoulStone",
     {"[E96BFF]{0} ", kSoMany, kReceived, nullptr, true}},
    {ePresent_ItemAwakeStone, kAmount, kShared,
     {}, nullptr,
     {"[E96BFF]{0} ", kSoMany, kReceived, "GearAwakeStone", true}},
    {ePresent_AdvGoldBuff, kAmount, kShared,
     {}, nullptr,
     {"[E96BFF]{0} ", kSoMany, kReceived, "AdvGoldBuff", true}},
    {ePresent_AdvExpBuff, kAmount, kShared,
     {}, nullptr,
     {"[E96BFF]{0} ", kSoMany, kReceived, "AdvExpBuff", true}},
    {ePresent_LuminsBless, kDays, kShared,
     {}, nullptr,
     {"", "PresentSlot_LuminsBless", "Label_MailBoxReceivedMessage_LuminsBlessing", "LuminesBless"}},
    {ePresent_NickNameTicket, kAmount, kShop,
     {}, nullptr,
     {"[E96BFF]{0} ", kSoMany, kReceived, nullptr, false}},
};
// clang-format on

constexpr bool HasEveryKindInOrder() {
    // Row 0 must hold the kind with value 0, row 1 the kind with value 1, and so on. A kind added
    // in the middle of the enumeration shifts the later values, so its row has to go in the same
    // place.
    for (size_t index = 0; index < std::size(kRewardLooks); ++index) {
        // A mailbox can hold any kind, so each has words for a mail.
        if (static_cast<size_t>(kRewardLooks[index].kind) != index || !kRewardLooks[index].mail.key) {
            return false;
        }
    }
    // If only the last kind's row were missing, each remaining row would still match its index;
    // the count catches that.
    return std::size(kRewardLooks) == MemberCount(PresentItemType{});
}

static_assert(HasEveryKindInOrder(), "one row for each PresentItemType, in its order, with its words for a mail");

}  // namespace

const RewardLook* FindRewardLook(PresentItemType kind) {
    // A negative value turns into a huge index, so the one comparison below rejects both ends of
    // the range.
    const auto index = static_cast<size_t>(kind);
    return index < std::size(kRewardLooks) ? &kRewardLooks[index] : nullptr;
}

const std::string& AtlasName(RewardAtlas atlas) {
    // LinkObjects must exist by the first call, as the instance is used without a test.
    const LinkObjects& links = *LinkObjects::Instance;
    return atlas == kShop ? links.ShopUIAtlas : links.ShareUIAtlas;
}

}  // namespace ff
