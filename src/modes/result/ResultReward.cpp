#include "modes/result/ResultReward.h"

#include "core/data/Table.h"
#include "core/tables/Rows.h"
#include "core/text/Texts.h"
#include "core/util/CardLook.h"
#include "net/protocol/messages/Battle.h"

namespace ff {
namespace {

using enum ResultReward::Atlas;
using enum PresentItemType;

ResultReward HeroReward(int heroID) {
    const auto hero = Table<Hero>::GetProperty(heroID);
    if (!hero) {
        return {};
    }
    const std::string name = Format("{0}{1} {2}", CardColor::GetCardColor(hero->Grade), hero->Title, hero->Name);
    return {kCards, hero->Icon, name, hero->Grade};
}

ResultReward ItemReward(int itemID) {
    const auto item = Table<ItemData>::GetProperty(itemID);
    if (!item) {
        return {};
    }
    return {kItems, item->Icon, Format("{0}{1}", CardColor::GetCardColor(item->Grade), item->Name), item->Grade};
}

// The kinds of present that the tower and the daily dungeon show alike.
ResultReward HeroOrItemPresent(const PresentItemData& present, int heroID, int itemID) {
    switch (present.Type) {
        case ePresent_RandomCard:
        case ePresent_RandomItem:
            return {kShared, present.Icon, Format("[EAD6B2]{0}", present.Name)};
        case ePresent_Hero:
            return HeroReward(heroID);
        case ePresent_Item:
            return ItemReward(itemID);
        default:
            return {};
    }
}

}  // namespace

ResultReward GoldReward(int64_t count) {
    return {kItems, "Gold", Format("[EAD6B2]Gold +{0}", count)};
}

ResultReward TopazReward(int64_t count) {
    return {kItems, "Topaz", GameText("BattleResultPanel_GetTOPAZ", count)};
}

ResultReward BossReward(int gold) {
    return {kItems, "Gold", GameText("BattleResultPanel_GetGold", gold)};
}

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
    const auto present = Table<PresentItemData>::GetProperty(presentItemID);
    if (!present) {
        return {};
    }
    switch (present->Type) {
        case ePresent_Ruby:
        case ePresent_Topaz:
        case ePresent_Gold:
            return {kShared, present->Icon, GameText("BattleResultPanel_GetItem", present->Name, itemCount)};
        case ePresent_Soulstone:
            return {kShared, present->Icon, GameText("BattleResultPanel_GetPresent", present->Name, itemCount)};
        default:
            return HeroOrItemPresent(*present, itemCount, itemCount);
    }
}

ResultReward DailyDungeonReward(int presentItemID, int subItemID, int itemCount) {
    const auto present = Table<PresentItemData>::GetProperty(presentItemID);
    if (!present) {
        return {};
    }
    switch (present->Type) {
        case ePresent_Topaz:
            return {kShared, "Topaz", TopazReward(itemCount).name};
        case ePresent_Gold:
            return {kShared, present->Icon, GoldReward(itemCount).name};
        default:
            return HeroOrItemPresent(*present, itemCount, subItemID);
    }
}

ResultReward MiningReward(int tableID, int eventRatio) {
    const auto dungeon = Table<MiningDungeonData>::GetProperty(tableID);
    if (!dungeon) {
        return {};
    }
    const int64_t stones = int64_t{eventRatio} * dungeon->ItemAwakeStoneCount;
    return {kShared, "Icon_arousal_stone", GameText("Label_MiningDungeonReward", GameText("GearAwakeStone"), stones)};
}

}  // namespace ff
