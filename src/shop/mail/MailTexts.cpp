#include "shop/mail/MailTexts.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/display/LinkObjects.h"
#include "core/tables/HeroRows.h"
#include "core/text/Texts.h"

namespace ff {
namespace {

using enum PresentItemType;

// A reward that is simply so many of something.
struct CountedKind {
    PresentItemType kind;
    const char* colorTag;
    // What the confirmation calls it. Null for the name in its row.
    const char* nameKey;
};

constexpr CountedKind kCountedKinds[] = {
    {ePresent_Ruby, "[F81F62]", "StaticLabel_Ruby"},
    {ePresent_Topaz, "[5BE516]", "StaticLabel_Topaz"},
    {ePresent_PP, "[F9F30F]", "StaticLabel_Key"},
    {ePresent_SP, "[BAD8FF]", "StaticLabel_SilverKey"},
    {ePresent_Gold, "[F8D200]", "StaticLabel_Gold"},
    {ePresent_Soulstone, "[E96BFF]", nullptr},
    {ePresent_ItemAwakeStone, "[E96BFF]", "GearAwakeStone"},
    {ePresent_AdvGoldBuff, "[E96BFF]", "AdvGoldBuff"},
    {ePresent_AdvExpBuff, "[E96BFF]", "AdvExpBuff"},
    {ePresent_NickNameTicket, "[E96BFF]", nullptr},
};

struct Sender {
    PresentType type;
    const char* key;
};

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

const CountedKind* FindCounted(PresentItemType kind) {
    const CountedKind* found = std::ranges::find(kCountedKinds, kind, &CountedKind::kind);
    return found == std::end(kCountedKinds) ? nullptr : found;
}

MailLook LookOfHero(int32_t heroID) {
    const RowPtr<Hero> hero = Table<Hero>::GetProperty(heroID);
    if (!hero) {
        return {};
    }
    return {.atlas = LinkObjects::Instance->CardIconAtlas,
            .icon = hero->Icon,
            .content = GameText("PresentSlot_HeroPresent", hero->Grade, hero->Title, hero->Name)};
}

MailLook LookOfItem(int32_t itemID) {
    const RowPtr<ItemData> item = Table<ItemData>::GetProperty(itemID);
    if (!item) {
        return {};
    }
    return {.atlas = LinkObjects::Instance->ItemIconAtlas,
            .icon = item->Icon,
            .content = GameText("PresentSlot_ItemPresent", item->Grade, item->Name)};
}

}  // namespace

MailLook LookOfMail(const PresentItemData& reward, int32_t count) {
    MailLook look{.atlas = LinkObjects::Instance->ShareUIAtlas, .icon = reward.Icon};
    if (const CountedKind* counted = FindCounted(reward.Type)) {
        const std::string amount = Thousands(count);
        look.content = counted->colorTag + Format("{0} " + GameText("PresentSlot_GetPresent"), reward.Name, amount);
        look.count = Format("x{0}", amount);
    }
    switch (reward.Type) {
        case ePresent_Hero:
            return LookOfHero(count);
        case ePresent_Item:
            return LookOfItem(count);
        case ePresent_RandomCard:
            look.content = Format("[F8461E]{0}[-]  " + GameText("PresentSlot_NoCountGetPresent"), reward.Name);
            break;
        case ePresent_RandomItem:
            look.content = Format("[38AEF4]{0}[-] " + GameText("PresentSlot_NoCountGetPresent"), reward.Name);
            break;
        case ePresent_LuminsBless:
            look.content = GameText("PresentSlot_LuminsBless", reward.Name, count);
            break;
        case ePresent_NickNameTicket:
            look.atlas = LinkObjects::Instance->ShopUIAtlas;
            break;
        default:
            break;
    }
    return look;
}

std::string SenderText(PresentType sender) {
    const Sender* found = std::ranges::find(kSenders, sender, &Sender::type);
    return found == std::end(kSenders) ? "" : GameText(found->key);
}

std::string ReceivedText(const PresentItemData& reward, int32_t count) {
    if (const CountedKind* counted = FindCounted(reward.Type)) {
        const std::string name = counted->nameKey ? GameText(counted->nameKey) : reward.Name;
        return GameText("Label_MailBoxReceivedMessage", name, Thousands(count));
    }
    if (reward.Type == ePresent_LuminsBless) {
        return GameText("Label_MailBoxReceivedMessage_LuminsBlessing", GameText("LuminesBless"), Thousands(count));
    }
    return "";
}

bool IsTakenByReceiveAll(PresentItemType kind) {
    return FindCounted(kind) && kind != ePresent_NickNameTicket;
}

}  // namespace ff
