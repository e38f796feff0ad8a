/*
 * Fills a reward slot from the daily or the special table and drives its stamp. Both setters go
 * from the day's row to the present it names, then write the icon and label; the special one may
 * go one table further, to an item or a hero. The stamp is separate state: the animation starts a
 * scale tween, and SetClear ends it.
 */
#include "core/display/DayRewardSlot.h"

#include "core/data/Table.h"
#include "core/display/LinkObjects.h"
#include "core/tables/HeroRows.h"
#include "core/tables/RewardRows.h"
#include "core/text/Texts.h"
#include "engine/anim/Tween.h"

namespace ff {
namespace {

constexpr float kStampSeconds = 0.5f;
constexpr Vec3 kStampStartScale{2.0f, 2.0f, 1.0f};

}  // namespace

REGISTER_COMPONENT(DayRewardSlot);

void DayRewardSlot::ShowReward(std::string_view name, int count) {
    // A count of 1 or less leaves the bare name; a count of 5 puts name and count into the text.
    _itemLabel->SetText(count > 1 ? GameText("DayRewardUI_RewardItemCount", name, count) : std::string(name));
}

void DayRewardSlot::SetSlot(int day) {
    const auto reward = Table<DailyRewardTableData>::GetProperty(day);
    // A missing reward row and a missing present both end as a null `present`, so one check covers
    // them before anything is drawn.
    const auto present = reward ? Table<PresentItemData>::GetProperty(reward->PresentItemID) : nullptr;
    if (!present) {
        return;
    }
    _itemIcon->SetSpriteName(present->Icon);
    ShowReward(present->Name, reward->PresentItemCount);
    if (_dayLabel) {
        _dayLabel->SetText(GameText("DayRewardSlotDayLabel", reward->ID));
    }
}

void DayRewardSlot::SetSpecialSlot(int day) {
    const auto reward = Table<SpecialDailyRewardTableData>::GetProperty(day);
    if (!reward) {
        return;
    }
    if (_dayLabel) {
        _dayLabel->SetText(GameText("DayRewardSlotDayLabel", reward->ID));
    }
    const auto present = Table<PresentItemData>::GetProperty(reward->PresentItemID);
    if (!present) {
        return;
    }
    const LinkObjects& links = *LinkObjects::Instance;
    // Names the atlas on each call, because the item and hero cases below switch the sprite to
    // another one.
    _itemIcon->SetSprite(links.ShareUIAtlas, present->Icon);
    ShowReward(present->Name, reward->PresentItemCount);
    // The count of a hero or an item names its row.
    if (present->Type == PresentItemType::ePresent_Item) {
        // Here PresentItemCount is a row id, not an amount. If no row has it, the icon and label
        // set above stay.
        if (const auto item = Table<ItemData>::GetProperty(reward->PresentItemCount)) {
            _itemIcon->SetSprite(links.ItemIconAtlas, item->Icon);
            _itemLabel->SetText(GameText("SpecialRewarHeroItemName", item->Grade, item->Name));
        }
    } else if (present->Type == PresentItemType::ePresent_Hero) {
        if (const auto hero = Table<Hero>::GetProperty(reward->PresentItemCount)) {
            _itemIcon->SetSprite(links.CardIconAtlas, hero->Icon);
            _itemLabel->SetText(GameText("SpecialRewarHeroItemName", hero->Grade, hero->Name));
        }
    }
}

// A stamp still coming down from an earlier showing lands at once.
void DayRewardSlot::SetClear(bool shown) {
    if (!_clearSprite) {
        return;
    }
    if (ScaleTween* tween = _clearSprite->Get<ScaleTween>()) {
        tween->Stop();
    }
    // The stopped tween may have left the stamp between double and full size.
    _clearSprite->SetLocalScale(Vec3(1.0f));
    _clearSprite->SetActive(shown);
}

void DayRewardSlot::StartGetDayAnimation() {
    if (_clearSprite) {
        _clearSprite->SetActive(true);
        ScaleTween::Begin(*_clearSprite, kStampSeconds, kStampStartScale, Vec3(1.0f));
    }
}

}  // namespace ff
