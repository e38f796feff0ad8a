// The enumerations that the tables write by name. Spelling and order are part of the data format.
#pragma once

#include "core/tables/NamedEnum.h"

namespace ff {

// Heroes and items.
NAMED_ENUM(CardType, eCT_Tanker, eCT_Attack, eCT_Magic, eCT_Support, eCT_Versatile);
// MaxItemEnchant gives weapons and armour 5 levels and accessories 8. eIT_None and eIT_Rune fall
// through to 0, as would a kind added here without a case there.
NAMED_ENUM(ItemType, eIT_None, eIT_Weapon, eIT_Armor, eIT_Accessory, eIT_Rune);
// ItemData reads this from the attribute SubPointType, although its field is called SubType.
NAMED_ENUM(ItemSubType, eIST_None, eIST_Vitality, eIST_Judgment, eIST_Dodge, eIST_Critical, eIST_AttackSpeed,
           eIST_IgnoreDefence, eIST_HPSteal, eIST_AttackPoint, eIST_DefencePoint);

// Skills.
NAMED_ENUM(SkillType, eSkillType_None = -1, eSkill_Attack, eSkill_Heal, eSkill_ClearBuff, eSkill_ClearDeBuff,
           eSkill_Resurrection, eSkill_Buff, eSkill_DeBuff);
// There is no entry for "none": a value-initialised column already means eSingleTarget.
NAMED_ENUM(SkillTargetType, eSingleTarget, eAllTarget, eSelfTarget);
// Here "none" is the value 0, whereas SkillType has it at -1 and starts its real entries at 0. A
// test against 0 therefore means different things for the two.
NAMED_ENUM(SkillSubType, eSkillSubType_None, eSkill_Stun, eSkill_DefenceUp, eSkill_DefenceDown, eSkill_AttackPointUp,
           eSkill_AttackPointDown, eSkill_AttackSpeedUp, eSkill_AttackSpeedDown, eSkill_DodgeUp, eSkill_Provoke,
           eSkill_Immune, eSkill_Blindness, eSkill_AllImmune, eSkill_Silence, eSkill_Death, eSkill_CriticalUp);
NAMED_ENUM(EffectType, None, Once, Loop, Missile);

// Dungeons.
NAMED_ENUM(DayOfWeekEnum, kDayNone = -1, kSun, kMon, kTue, kWed, kThu, kFri, kSat);
// kLow to kHell are 0 to 3, which makes kMax_DungeonLevel 4, the number of levels and not a level
// itself. A new level belongs before it.
NAMED_ENUM(DailyDungeonLevel, kDDLevelNone = -1, kLow, kMiddle, kHigh, kHell, kMax_DungeonLevel);
// The same numbers as kLow to kHell above, but with neither a "none" nor an end marker, so a
// value-initialised level is the lowest one.
NAMED_ENUM(MiningDungeonLevel, kMiningDungeonLevel_Low, kMiningDungeonLevel_Middle, kMiningDungeonLevel_High,
           kMiningDungeonLevel_Hell);

// Rewards and the shop.
NAMED_ENUM(PresentItemType, ePresent_Ruby, ePresent_Topaz, ePresent_PP, ePresent_SP, ePresent_RandomCard, ePresent_Hero,
           ePresent_Item, ePresent_RandomItem, ePresent_Gold, ePresent_Soulstone, ePresent_ItemAwakeStone,
           ePresent_AdvGoldBuff, ePresent_AdvExpBuff, ePresent_LuminsBless, ePresent_NickNameTicket);
// The numbers do not match those of PresentItemType: gold is 5 here and 8 there. Convert between
// the two entry by entry, never with a cast. The spelling of kShop_ItmeTypeNone has to stay, since
// the tables are matched by name.
NAMED_ENUM(ShopItemType, kShop_ItmeTypeNone, kShop_RandomHero, kShop_RandomItem, kShop_Ruby, kShop_Key, kShop_Gold,
           kShop_Package, kShop_SKey, kShop_ItemAwakeStone, kShop_HalloweenPack, kShop_SoulStone, kShop_Item,
           kShop_GoldBuff, kShop_ExpBuff, kShop_LuminsBless, kShop_NickNameTicket);
// Numbered apart from ShopItemType: ruby is 1 as a payment and 3 as goods.
NAMED_ENUM(ShopItemPayType, ePayType_None, ePayType_Ruby, ePayType_Topaz, ePayType_Cash, ePayType_Mileage);
NAMED_ENUM(ShopPackageType, kNonePackage, kMonthPackage, kGrowthPackage, kNormalPackage);

// The pages of the lobby scene, which the top bar knows as UserInfoUI::State.
NAMED_ENUM(LobbyPage, kStateNone, kLobby, kBattleLobby, kHeroManage, kHeroInfo, kHeroEnchant, kHeroSynthesize,
           kHeroBeyond, kHeroUltimateEnchant, kHeroEvolution, kHeroSell, kMailBox, kArenaInfo, kBossBattleInfo,
           kTowerLobby, kDailyDungeonLobby, kShop, kCommander, kHeroBible, kItemInven, kItemEnchant, kItemSell,
           kSelectSoulStone, kFriend, kAdventureReady, kArenaReady, kBossBattleReady, kMissionUI, kGuild,
           kOtherGuildInfo, kOtherUserLobby, kOtherUserHeroInven, kHeroBibleHeroInfo, kGuildMemberSetup,
           kItemSynthesize, kAdvDropInfoUI, kSoulStonePopupUI, kMiningDungeonUI, kItemAwakePopupUI, kScenariBookUI,
           kGuideUI, kHeroAwakeUI, kTowerBattleReady, kMiningDungeonBattleReady);

// The tutorial and the prologue.
NAMED_ENUM(TutorialActionEventEnum, kNone, kHeroMix, kAdvanture, kAdvantureFailSet, kMakeItem);
// A tutorial step is built with kUnknown, the value 0, until its ShapeType is read.
NAMED_ENUM(ShapeEnum, kUnknown, kDialogue, kButton, kMove, kMonster, kGroupMonster, kNoAction, kTouchObject);
// kHide is 0, so a dialogue image whose condition was never set counts as hidden.
NAMED_ENUM(DialogueImageConditionType, kHide, kActive, kDeActive);
// Without a "none" entry, a freshly built prologue row holds kPushText.
NAMED_ENUM(PrologueAction, kPushText, kClearText, kChangeBG, kFadeOut, kFadeIn);

}  // namespace ff
