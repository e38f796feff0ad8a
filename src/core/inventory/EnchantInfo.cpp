/*
 * Records one enchant step in two stages: the setters copy the few values worth showing and look
 * up the table row, then SetSuccess adds the outcome. The setters clear _isEnchantTry, so
 * SetSuccess has to come after them.
 */
#include "core/inventory/EnchantInfo.h"

#include "core/data/Table.h"

namespace ff {

void EnchantStep::SetSuccess(bool isSuccess, uint8_t destEnchantPoint, uint8_t successEnchant) {
    _isSuccess = isSuccess;
    _destEnchantPoint = destEnchantPoint;
    _successEnchant = successEnchant;
    _isEnchantTry = true;
}

void EnchantInfo::SetCardInfo(const CardInfo& info) {
    _info->_level = info._level;
    _info->_enchant = info._enchant;
    _info->_baseUID = info._baseUID;
    _info->_slot = info._slot;
    _isEnchantTry = false;
    _heroInfo = Table<Hero>::GetProperty(info._baseUID);
}

void ItemEnchantResultInfo::SetInfo(const ItemInfo& info) {
    _info->enchant = info.enchant;
    _info->tableID = info.tableID;
    _info->slot = info.slot;
    _isEnchantTry = false;
    _itemData = Table<ItemData>::GetProperty(info.tableID);
}

}  // namespace ff
