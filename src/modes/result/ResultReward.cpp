/*
 * Describes a reward as an atlas, an icon, a worded name and a grade. Drops are told apart by
 * their type, while the tower and the daily dungeon go through PresentReward, which lets the look
 * of the present's type decide whether the number names a hero, names an item or is an amount. A
 * lookup that fails gives an empty ResultReward, and callers pass it on unchanged, so an empty
 * name is the one sign of a reward that cannot be shown.
 */
#include "modes/result/ResultReward.h"

#include "core/data/Table.h"
#include "core/tables/Rows.h"
#include "core/text/Texts.h"
#include "core/util/CardLook.h"
#include "net/protocol/messages/Battle.h"
#include "screens/rewards/RewardLook.h"

namespace ff {
namespace {

using enum ResultReward::Atlas;

ResultReward HeroReward(int heroID) {
    const auto hero = Table<Hero>::GetProperty(heroID);
    if (!hero) {
        return {};
    }
    // The grade's colour goes directly in front of the title, without a space, so that it leads
    // the whole text. The grade is also returned by itself, for the card's background and stars.
    const std::string name = Format("{0}{1} {2}", CardColor::GetCardColor(hero->Grade), hero->Title, hero->Name);
    return {kCards, hero->Icon.String(), name, hero->Grade};
}

ResultReward ItemReward(int itemID) {
    const auto item = Table<ItemData>::GetProperty(itemID);
    if (!item) {
        return {};
    }
    return {kItems, item->Icon.String(), Format("{0}{1}", CardColor::GetCardColor(item->Grade), item->Name),
            item->Grade};
}

// Tells only the shop from the rest; any other atlas of a look counts as shared.
ResultReward::Atlas AtlasOf(const RewardLook& look) {
    return look.atlas == RewardAtlas::kShop ? kShop : kShared;
}

// The tower and the daily dungeon show a hero, an item and a box alike. An amount they word each in their own way,
// so `wordAmount` gives its look, empty for an amount that the battle does not show.
template <class WordAmount>
ResultReward PresentReward(int presentItemID, int heroID, int itemID, WordAmount wordAmount) {
    const auto present = Table<PresentItemData>::GetProperty(presentItemID);
    // The type is read only if the row exists, so a missing row and a type without a look end in
    // the same empty result.
    const RewardLook* look = present ? FindRewardLook(present->Type) : nullptr;
    if (!look) {
        return {};
    }
    // Only one of the two ids is used, depending on the look. There is no default case: a value
    // outside those listed leaves the switch and reaches the empty return below it.
    switch (look->count) {
        case RewardCount::kHeroRow:
            return HeroReward(heroID);
        case RewardCount::kItemRow:
            return ItemReward(itemID);
        case RewardCount::kNone:
            // A present without an amount is shown by name alone, and `wordAmount` is not called.
            return {AtlasOf(*look), present->Icon.String(), Format("[EAD6B2]{0}", present->Name)};
        case RewardCount::kAmount:
        case RewardCount::kDays:
            return wordAmount(*present, *look);
    }
    return {};
}

}  // namespace

ResultReward GoldReward(int64_t count) {
    return {kItems, "Gold", GameText("BattleResultPanel_GoldPlus", count)};
}

ResultReward TopazReward(int64_t count) {
    return {kItems, "Topaz", GameText("BattleResultPanel_GetTOPAZ", count)};
}

ResultReward BossReward(int gold) {
    return {kItems, "Gold", GameText("BattleResultPanel_GetGold", gold)};
}

// For a card or an item `dropItemUID` picks the row and `count` is not shown. For gold, ruby and
// topaz it is the other way round, and the box uses neither. An unlisted type gives an empty
// reward.
ResultReward DropReward(DropItemType itemType, int dropItemUID, int64_t count) {
    switch (itemType) {
        case eDropGold:
            return GoldReward(count);
        case eDropCard:
            return HeroReward(dropItemUID);
        case eDropItem:
            return ItemReward(dropItemUID);
        case eDropRuby:
            return {kItems, "Ruby", GameText("BattleResultPanel_GetRuby", count)};
        case eDropTopaz:
            return TopazReward(count);
        case eDropHalloweenBox:
            return {kShared, "GoldEgg", GameText("BattleResultPanel_GetHalloweenBox")};
        default:
            return {};
    }
}

ResultReward TowerReward(int presentItemID, int itemCount) {
    // The one number serves as hero id, item id and amount. With 20, a hero look finds hero 20, an
    // item look finds item 20, and an amount look words the number 20. The lambda may capture by
    // reference because it is called before PresentReward returns.
    return PresentReward(
        presentItemID, itemCount, itemCount, [&](const PresentItemData& present, const RewardLook& look) {
            const char* key = look.result.tower;
            return key ? ResultReward{AtlasOf(look), present.Icon.String(), GameText(key, present.Name, itemCount)}
                       : ResultReward{};
        });
}

ResultReward DailyDungeonReward(int presentItemID, int subItemID, int itemCount) {
    return PresentReward(
        presentItemID, itemCount, subItemID, [&](const PresentItemData& present, const RewardLook& look) {
            // A look without a daily text shows nothing. The text takes the amount only, where the
            // tower's also takes the present's name, and a daily icon, if the look has one,
            // replaces the row's own.
            const char* key = look.result.daily;
            const char* icon = look.result.dailyIcon;
            return key ? ResultReward{AtlasOf(look), icon ? icon : present.Icon.String(), GameText(key, itemCount)}
                       : ResultReward{};
        });
}

ResultReward MiningReward(int tableID, int eventRatio) {
    const auto dungeon = Table<MiningDungeonData>::GetProperty(tableID);
    if (!dungeon) {
        return {};
    }
    // The ratio is widened first, so the product is computed in 64 bits: ratio 2 with a row of 30
    // stones gives 60.
    const int64_t stones = int64_t{eventRatio} * dungeon->ItemAwakeStoneCount;
    return {kShared, "Icon_arousal_stone", GameText("Label_MiningDungeonReward", GameText("GearAwakeStone"), stones)};
}

}  // namespace ff
