// The steps of an enchant sequence, one for each material. A step that is neither tried nor short of gold was skipped
// because the target had reached its limit.
#pragma once

#include "core/inventory/OwnedRecords.h"
#include "core/tables/HeroRows.h"

namespace ff {

struct EnchantStep {
    void SetGold(int gold) { _gold = gold; }
    void SetEnchantPoint(int point) { _enchantPoint = point; }
    void SetNotEnoughGold() { _isNotEnoughGold = true; }
    void SetSuccess(bool isSuccess, uint8_t destEnchantPoint, uint8_t successEnchant);

    int32_t _enchantPoint = 0;
    int32_t _gold = 0;
    // The target's points and level after this step.
    int32_t _destEnchantPoint = 0;
    int32_t _successEnchant = 0;
    bool _isSuccess = false;
    bool _isEnchantTry = false;
    bool _isNotEnoughGold = false;
};

struct EnchantInfo : EnchantStep {
    // Keeps what the summary shows of the material, which is gone by then.
    void SetCardInfo(const CardInfo& info);
    const CardInfoPtr& Info() const { return _info; }

    CardInfoPtr _info = std::make_shared<CardInfo>();
    RowPtr<Hero> _heroInfo;
};

struct ItemEnchantResultInfo : EnchantStep {
    void SetInfo(const ItemInfo& info);
    void SetEnchantStart(uint8_t curEnchant) { _enchantStart = curEnchant; }
    const ItemInfoPtr& Info() const { return _info; }

    ItemInfoPtr _info = std::make_shared<ItemInfo>();
    RowPtr<ItemData> _itemData;
    uint8_t _enchantStart = 0;  // The target's level before this step.
};

}  // namespace ff
