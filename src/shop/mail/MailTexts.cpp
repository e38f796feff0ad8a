/*
 * Turns a mail's reward and sender into what a mailbox row shows, into the message that confirms a
 * take, and into the choice of mails that "receive all" asks for. The rules for a reward come from
 * FindRewardLook; LookOfMail then reads the count as that look says: as an amount, as days, or as
 * the table row of a hero or an item. Sender names come from a list of their own. Nothing is kept
 * between calls, but LinkObjects::Instance must exist before LookOfMail runs.
 */
#include "shop/mail/MailTexts.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/display/LinkObjects.h"
#include "core/tables/HeroRows.h"
#include "core/text/Texts.h"
#include "screens/rewards/RewardLook.h"

namespace ff {
namespace {

// Holds the text's key rather than its words, so the list can be a compile-time constant and the
// words are looked up at each call.
struct Sender {
    PresentType type;
    const char* key;
};

// Order matters only if a type is listed twice, since the first match wins. A sender left out of
// the list gets an empty name, not an error.
constexpr Sender kSenders[] = {
    {ePresent_Event, "PresentSlot_EventReward"},
    {ePresent_ServerCheck, "PresentSlot_CheckReward"},
    {ePresent_DayReward, "PresentSlot_AttantionEventReward"},
    {ePresent_QuestReward, "PresentSlot_MissionReward"},
    {ePresent_LevelUpReward, "PresentSlot_HeroMaxLevelReward"},
    {ePresent_Proposer, "PresentSlot_RecommenderReward"},
    {ePresent_OfwReward, "PresentSlot_FreeStationReward"},
    {ePresent_Friend, "PresentSlot_FriendGift"},
    {ePresent_AdventureFirstClear, "PresentSlot_AdventureModeFirstClearReward"},
    {ePresent_WorldBossSeasonReward, "PresentSlot_WorldBossReward"},
    {ePresent_ArenaSeasonReward, "PresentSlot_ArenaReward"},
    {ePresent_DailyDungeonReward, "PresentSlot_DailyDungeonReward"},
    {ePresent_TowerReward, "PresentSlot_ChanllangeTowerReward"},
    {ePresent_GuildAttendanceReward, "PresentSlot_GuildAttantionReward"},
    {ePresent_GuildBossReward, "PresentSlot_GuildBossReward"},
    {ePresent_Coupon, "PresentSlot_CouponGift"},
    {ePresent_MonthPackage, "PresentSlot_MonthlyPackage"},
    {ePresent_GrowthPackage, "PresentSlot_GrowPackage"},
    {ePresent_LaunchingEvent_1, "PresentSlot_MaryongPackage"},
    {ePresent_LaunchingEvent_2, "PresentSlot_AdventurerPackage"},
    {ePresent_LaunchingEvent_3, "PresentSlot_PaewangPackage"},
    {ePresent_Evolution_Package, "PresentSlot_EvolutionPackage"},
    {ePresent_SoulStoneExtraction, "PresentSlot_SoulStone"},
    {ePresent_MileageBox, "PresentSlot_MileageBoxReward"},
    {ePresent_HalloweenBox, "PresentSlot_HalloweenBoxReward"},
    {ePresent_LuminSupplyBox, "PresentSlot_LuminSupplyBox"},
    {ePresent_Shop, "PresentSlot_Shop"},
    {ePresent_2017Package, "PresentSlot_2017Package"},
    {ePresent_ConnectionEventReward, "ePresent_ConnectionEventReward"},
    {ePresent_LimitedEditionPackage, "ePresent_LimitedEditionPackage"},
    {ePresent_HeroResolve, "ePresent_HeroResolve"},
    {ePresent_ItemSell, "ePresent_ItemSell"},
    {ePresent_HeroLotteryPackage1, "ePresent_HeroLotteryPackage1"},
    {ePresent_HeroLotteryPackage2, "ePresent_HeroLotteryPackage2"},
    {ePresent_HeroLotteryPackage3, "ePresent_HeroLotteryPackage3"},
    {ePresent_GearLotteryPackage1, "ePresent_GearLotteryPackage1"},
    {ePresent_GearLotteryPackage2, "ePresent_GearLotteryPackage2"},
    {ePresent_GearLotteryPackage3, "ePresent_GearLotteryPackage3"},
    {ePresent_PurchaseBonus, "ePresent_PurchaseBonus"},
};

// The ID is the mail's count. An unknown hero gives a wholly empty look, and PresentSlot then
// leaves its icon as it was, because it sets a sprite only for a non-empty icon name.
MailLook LookOfHero(const RewardLook& look, int32_t heroID) {
    const RowPtr<Hero> hero = Table<Hero>::GetProperty(heroID);
    if (!hero) {
        return {};
    }
    // MailLook::count stays empty here: the mail's count is a row ID, and must not be shown as a
    // quantity.
    return {.atlas = LinkObjects::Instance->CardIconAtlas,
            .icon = hero->Icon.String(),
            .content = GameText(look.mail.key, hero->Grade, hero->Title, hero->Name)};
}

// Works as LookOfHero does, but reads the item table and its atlas, and the text takes a grade and
// a name without a title.
MailLook LookOfItem(const RewardLook& look, int32_t itemID) {
    const RowPtr<ItemData> item = Table<ItemData>::GetProperty(itemID);
    if (!item) {
        return {};
    }
    return {.atlas = LinkObjects::Instance->ItemIconAtlas,
            .icon = item->Icon.String(),
            .content = GameText(look.mail.key, item->Grade, item->Name)};
}

}  // namespace

MailLook LookOfMail(const PresentItemData& reward, int32_t count) {
    // A reward type without a look still shows the icon from its own row, with no words and no
    // quantity.
    const RewardLook* look = FindRewardLook(reward.Type);
    if (!look) {
        return {.atlas = LinkObjects::Instance->ShareUIAtlas, .icon = reward.Icon.String()};
    }
    MailLook mail{.atlas = AtlasName(look->atlas), .icon = reward.Icon.String()};
    // Serves the amount, days and plain cases below. The hero and item cases fill the text under
    // the same key with their own arguments and leave out the lead.
    const std::string words = look->mail.lead + GameText(look->mail.key);
    switch (look->count) {
        case RewardCount::kHeroRow:
            // Here the count selects a hero: a count of 12 means row 12 of the hero table, not
            // twelve heroes. The atlas and icon set above are dropped for the hero's own.
            return LookOfHero(*look, count);
        case RewardCount::kItemRow:
            return LookOfItem(*look, count);
        case RewardCount::kAmount:
            // The text gets the reward's name as its first argument and the count as its second;
            // the count also goes to a label of its own.
            mail.content = Format(words, reward.Name, Thousands(count));
            mail.count = Format("x{0}", Thousands(count));
            break;
        case RewardCount::kDays:
            mail.content = Format(words, reward.Name, count);
            break;
        case RewardCount::kNone:
            mail.content = Format(words, reward.Name);
            break;
    }
    return mail;
}

std::string SenderText(PresentType sender) {
    // When nothing matches, find returns the end of the array, which must not be read.
    const Sender* found = std::ranges::find(kSenders, sender, &Sender::type);
    return found == std::end(kSenders) ? "" : GameText(found->key);
}

std::string ReceivedText(const PresentItemData& reward, int32_t count) {
    const RewardLook* look = FindRewardLook(reward.Type);
    // The caller takes an empty result as "show no message"; PresentSlotPanel then plays no sound
    // either.
    if (!look || !look->mail.received) {
        return "";
    }
    // A look may name the reward by a text key; without one, the name in the reward's row is used.
    const std::string name = look->mail.name ? GameText(look->mail.name) : reward.Name.String();
    return GameText(look->mail.received, name, Thousands(count));
}

bool IsTakenByReceiveAll(PresentItemType kind) {
    const RewardLook* look = FindRewardLook(kind);
    return look && look->mail.takenByReceiveAll;
}

}  // namespace ff
