// The records of what a player owns. The wire, the client's models and the stand-in server all use these same types.
#pragma once

#include "net/protocol/Schema.h"

namespace ff {

// What an equipment field of a hero holds instead of an item's uid.
inline constexpr int64_t kEmptyEquipSlot = -1;
inline constexpr int64_t kClosedEquipSlot = -2;

// The first five are the equipment fields of CardInfo, in order. The rune slot has no field.
enum ItemEquipSlot : uint8_t {
    eItemEquipSlot_Weapon = 0,
    eItemEquipSlot_Armor = 1,
    eItemEquipSlot_Accessory = 2,
    eItemEquipSlot_Weapon2 = 3,
    eItemEquipSlot_Armor2 = 4,
    eItemEquipSlot_Rune = 5,
};

struct CardInfoEnum {
    static constexpr int eMaxLevel = 30;
    static constexpr int eCombinationLevel = 30;
    static constexpr int eMaxEnchant = 5;
    static constexpr int eMaxGrade = 6;
};

struct ItemInfoEnum {
    static constexpr int kAccessoryEnchantPenaltyLevel = 5;
};

struct ManagerInfoEnum {
    static constexpr int eManagerBaseMaxPoint = 100;
    static constexpr int eManagerMaxLevel = 500;
    static constexpr int eManagerEnchantNeedGold = 5000;
    static constexpr int eManagerEnchantNeedRuby = 15;
};

// clang-format off
RECORD(ServerInfo, 64, (int16_t, _eType), (FixedText<10>, _name), (FixedText<20>, _ipAddr), (uint16_t, _port));

RECORD(LoginAccountInfo, 41, (FixedText<16>, _nickName), (int64_t, _uid), (uint8_t, _level));

// The two charge times are Unix seconds (0 when full); the two video times are seconds left.
RECORD(ServerUserInfo, 137,
    (FixedText<16>, _nickName),
    (int16_t, _selectDeck),
    (int64_t, _gold),
    (int64_t, _ruby),
    (int64_t, _topaz),
    (uint8_t, _level),
    (int32_t, _exp),
    (int32_t, _pp),
    (int32_t, _maxPP),
    (int64_t, _chargePPTime),
    (int32_t, _sp),
    (int32_t, _maxSP),
    (int64_t, _chargeSPTime),
    (int64_t, _dayRubyTime),
    (int16_t, _missionClearIndex),
    (int16_t, _towerClearIndex),
    (int32_t, _inviteCount),
    (uint8_t, _dayDravoGameFriendPresetCount),
    (uint8_t, _gReward),
    (int64_t, _itemAwakeStone),
    (int64_t, _adRubyTime),
    (int64_t, _soulStone));

// An owned hero. A negative `_baseUID` marks an empty record.
RECORD(CardInfo, 57,
    (int16_t, _slot),
    (int32_t, _baseUID),
    (uint8_t, _level),
    (int32_t, _exp),
    (uint8_t, _enchant),
    (int64_t, _weaponItemUID),
    (int64_t, _armorItemUID),
    (int64_t, _accessoryUID),
    (int64_t, _weapon2ItemUID),
    (int64_t, _armor2ItemUID),
    (uint8_t, _enchantPoint),
    (int16_t, _dmIndex),
    (uint8_t, _beyond),
    (bool, _isLock));

// An owned item. -1 in `uid` or `tableID` marks an empty record; `equipHeroUID` is -1 while nobody wears it.
RECORD(ItemInfo, 36,
    (int64_t, uid),
    (int32_t, tableID),
    (int16_t, slot),
    (int16_t, point),
    (int16_t, subPoint),
    (uint8_t, enchantPoint),
    (uint8_t, enchant),
    (int64_t, equipHeroUID),
    (int16_t, awake_0),
    (int16_t, awake_1),
    (int16_t, awake_2),
    (int16_t, awake_3));

// The game contents for which an item is awakened apart, each with its own value of the item, in percent.
enum ItemAwakeType : uint8_t {
    kItemAwakeType_WordBoss = 0,
    kItemAwakeType_Arena = 1,
    kItemAwakeType_GuildBoss = 2,
    kItemAwakeType_Adventure = 3,
};
inline constexpr int16_t ItemInfo::*kItemAwakeFields[] = {&ItemInfo::awake_0, &ItemInfo::awake_1, &ItemInfo::awake_2,
                                                          &ItemInfo::awake_3};

// Hero slots, -1 where empty: three party decks of five, then the arena deck.
RECORD(CardDeckInfo, 40, (int16_t[20], _card));

// The commander.
RECORD(ManagerInfo, 8, (int16_t, level), (int16_t, attackPoint), (int16_t, defencePoint), (int16_t, hp));
// clang-format on

}  // namespace ff
