// Who stands where, and at which level, in every kind of battle.
#include "battle/hud/SkillSlotPanel.h"
#include "battle/manager/BattleManager.h"
#include "battle/unit/Character.h"
#include "core/account/UserInfo.h"
#include "core/data/TableQueries.h"
#include "core/inventory/CardInven.h"
#include "core/resources/ResourceManager.h"
#include "core/util/Constants.h"
#include "engine/base/Log.h"
#include "engine/scene/Services.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "screens/battle/BattleChoices.h"

namespace ff {
namespace {

using enum CharacterStateType;

// Both sides share this count. It bounds the loops over decks, waves and arena records, and a team
// gets its attack buff only when it has exactly this many members.
constexpr int kPositionCount = ClientConst::kMaxPartyCharacter;
// The middle of the back row, where one stands who stands alone.
constexpr int kLonePosition = 3;

constexpr int kPreviewLevel = 30;
constexpr int kPreviewOpponentID = 1001;
constexpr int kWorldBossLevel = 32;
constexpr int kGuildBossID = 90002;
constexpr int kGuildBossLevel = 50;
constexpr int kFullEnchant = CardInfoEnum::eMaxEnchant;

// Builds a card that belongs to no inventory, for opponents and for the preview. Level and enchant
// are narrowed to eight bits, so callers must keep them between 0 and 255: 256 would arrive as 0.
// The first weapon and armor are marked empty here, and fields not named keep the defaults of
// CardInfo.
CardInfoPtr NewCard(int heroID, int level, int enchant = 0) {
    return std::make_shared<CardInfo>(CardInfo{._baseUID = heroID,
                                               ._level = static_cast<uint8_t>(level),
                                               ._enchant = static_cast<uint8_t>(enchant),
                                               ._weaponItemUID = kEmptyEquipSlot,
                                               ._armorItemUID = kEmptyEquipSlot});
}

// NewCard marks the first weapon and armor as empty, so the equipment of the record has to be
// written after that call.
CardInfoPtr CardOf(const OtherUserCardInfo& record) {
    CardInfoPtr card = NewCard(record._baseUID, record._level, record._enchant);
    card->_weaponItemUID = record._weaponItemUID;
    card->_armorItemUID = record._armorItemUID;
    card->_accessoryUID = record._accessoryUID;
    card->_weapon2ItemUID = record._weapon2ItemUID;
    card->_armor2ItemUID = record._armor2ItemUID;
    return card;
}

// Copies the numbers out of the row, so the wave does not depend on the row's lifetime. A null row
// gives a wave of nobody.
std::array<AdvEnemyInfo, kEnemySlotCount> WaveOf(const SingleWaveProperty* row) {
    std::array<AdvEnemyInfo, kEnemySlotCount> wave;
    for (size_t position = 0; position < wave.size(); ++position) {
        // The ID -1 is what CreateUnit takes for an empty position, before it looks anything up in
        // the hero table.
        wave[position] = row ? AdvEnemyInfo{row->MonsterID[position], row->MonsterLevel[position]} : AdvEnemyInfo{-1};
    }
    return wave;
}

// The hero may be null. Callers report empty positions too, so that the panel hears about all of
// them after the former team has been destroyed.
void ShowInSkillPanel(int position, Character* hero) {
    if (SkillSlotPanel::Instance) {
        SkillSlotPanel::Instance->SetHeroSkillSlot(position, hero);
    }
}

// The rows of awakened teams are the ones that apply, whoever is in the team.
void GiveTeamBuff(const Fighters& team, int level) {
    // A level without a row leaves the attack buff of the fighters untouched.
    if (const RowPtr<TeamLevelBuffData> row = TeamLevelBuffTable::GetListData(level, true)) {
        for (Fighter* fighter : team) {
            fighter->SetTeamLevelBuff_Attack(static_cast<float>(row->Attack));
        }
    }
}

}  // namespace

// Null, and the position stays empty, for a card without a hero row or a hero without a model.
Character* BattleManager::CreateUnit(bool isEnemy, int position, CardInfoPtr card, std::optional<ManagerInfo> commander,
                                     CharacterStateType firstState) {
    const RowPtr<Hero> hero = card && card->_baseUID != -1 ? Table<Hero>::GetProperty(card->_baseUID) : nullptr;
    if (!hero) {
        return nullptr;
    }
    // Positions count from 0 but the names in the scene from 1: enemy position 3 looks for
    // "R1_04", player position 0 for "L1_01".
    const std::string slotName = fmt::format("{}1_0{}", isEnemy ? 'R' : 'L', position + 1);
    Object* slot = Object::FindActive(slotName);
    const Asset model =
        ResourceManager::Instance->RetrieveObject<Template>(ResourceManager::CharacterPath() + hero->Res.String());
    // Both are checked before anything is created, so this way out has nothing to undo. The
    // message names the slot if that is missing, otherwise the model.
    if (!slot || !model) {
        Log::Fault("hero {} cannot fight without {}", hero->ID,
                   slot ? std::string_view(hero->Res) : std::string_view(slotName));
        return nullptr;
    }

    Object& object = Object::Create(isEnemy ? "Enemy" : "Player", slot);
    Character& unit = object.Add<Character>();
    unit.MeshObj = Instantiate(model, &object);
    // The unit is not enlisted yet, so destroying its object here leaves no pointer to it in a
    // team.
    if (!unit.MeshObj) {
        object.Destroy();
        return nullptr;
    }
    // The side is handed over here, and Enlist asks the unit for its side to pick the team, so
    // this has to come before it. The first state comes last, when card, position and team are all
    // set. The card is moved from and must not be used below this line.
    unit.SetCardInfo(hero, isEnemy, std::move(card), commander);
    unit._battlePos = position;
    unit.DefaultPos = slot->Position();
    Enlist(unit);
    unit.ChangeState(firstState);
    return &unit;
}

// The methods that build a side call this first, because Enlist only appends: without it the new
// team would stand beside the old one.
void BattleManager::RemoveSide(bool isPlayer) {
    // A copy, because each leaves the team as it goes.
    for (const Fighters team = Side(isPlayer); Character & unit : Characters(team)) {
        unit.Owner().Destroy();
    }
}

// Rebuilds the player's team from a deck. The buff level is zeroed at the start because
// SetPlayerTeamAttackBuff writes it only for a full team; with a gap in the deck, or against a
// guild boss, it stays 0.
void BattleManager::CreatePlayerCharacter(CharacterStateType defaultState, bool isArena) {
    _playerTeamBuffLevel = 0;
    RemoveSide(true);
    const CardInven& inventory = *CardInven::Instance;
    const auto deck = isArena ? inventory.Deck(CardInven::kArenaDeck) : inventory.SelectedDeck();
    for (int position = 0; position < kPositionCount; ++position) {
        // The deck maps a battle position to a slot of the inventory. An empty position becomes a
        // null card, for which CreateUnit returns null, and the panel is given that null.
        const int16_t slot = deck[position];
        const CardInfoPtr card = slot == CardInven::kEmptyPosition ? nullptr : inventory.GetCardInfo(slot);
        ShowInSkillPanel(position, CreateUnit(false, position, card, UserInfo::Instance->_managerInfo, defaultState));
    }
    if (_battleType != eBattle_GuildBoss) {
        SetPlayerTeamAttackBuff();
    }
}

// Puts the previewed hero, fully enchanted, alone on the player's side and a hidden opponent of
// the same level, without enchant, in the same position opposite. The loop still visits the other
// positions to empty their places in the skill panel.
void BattleManager::SetPreviewCharacter(CharacterStateType defaultState) {
    RemoveSide(true);
    for (int position = 0; position < kPositionCount; ++position) {
        const CardInfoPtr card =
            position == kLonePosition ? NewCard(_previewModeHeroID, kPreviewLevel, kFullEnchant) : nullptr;
        ShowInSkillPanel(position, CreateUnit(false, position, card, UserInfo::Instance->_managerInfo, defaultState));
    }
    RemoveSide(false);
    CreateUnit(true, kLonePosition, NewCard(kPreviewOpponentID, kPreviewLevel), std::nullopt, eHide);
}

// Replaces the enemy side with the given wave. Positions without a hero are skipped, so an index
// into the team is not a position: with only positions 0 and 3 filled, the second enemy has index
// 1 but _battlePos 3.
void BattleManager::CreateWave(const Wave& wave, CharacterStateType firstState) {
    RemoveSide(false);
    for (int position = 0; position < kPositionCount; ++position) {
        const auto& [heroID, level] = wave[position];
        CreateUnit(true, position, NewCard(heroID, level), std::nullopt, firstState);
    }
}

void BattleManager::CreateEnemyCharacter() {
    // Without a mission, or once _step has passed its last wave, the enemy side is left empty.
    // With three waves, steps 0 to 2 have one and step 3 does not. CheckEnemyAllDead is true for
    // such an empty side.
    const bool hasWave = _missionInfo && _step < _missionInfo->_advEnemyInfo.size();
    CreateWave(hasWave ? _missionInfo->_advEnemyInfo[_step] : WaveOf(nullptr), eHide);
}

// The row pointer lives until the end of this statement, which is long enough because WaveOf
// copies from it. Unlike mission and dungeon enemies, which start hidden, these stand idle from
// the start.
void BattleManager::CreateEnemyTowerCharacter() {
    CreateWave(WaveOf(Table<TowerData>::GetProperty(Service<StageSelection>().SelectedTableID).get()), eIdle);
}

// With no dungeon selected the pointer is null, and WaveOf turns that into an empty side.
void BattleManager::CreateEnemyDailyDungeonCharacter() {
    CreateWave(WaveOf(Service<StageSelection>().SelectDailyDungeonData.get()), eHide);
}

void BattleManager::CreatMiningDungeonEnemy() {
    CreateWave(WaveOf(Service<StageSelection>().SelectMiningDungeonData.get()), eHide);
}

void BattleManager::CreateBossBattleEnemyCharacter() {
    RemoveSide(false);
    CreateUnit(true, kLonePosition, NewCard(_bossHeroTableID, kWorldBossLevel, kFullEnchant), std::nullopt, eShow);
    // Starts the clock of PowerUpWorldBoss, so the first power-up is counted from the creation of
    // the boss and not from an earlier battle.
    _worldBossPowerUpTimer = Time::RealNow();
}

void BattleManager::CreatGuildBossEnemy() {
    RemoveSide(false);
    const CardInfoPtr card = NewCard(kGuildBossID, kGuildBossLevel, kFullEnchant);
    if (Character* boss = CreateUnit(true, kLonePosition, card, std::nullopt, eShow)) {
        // Has to follow the creation, since it overwrites the HP the boss was created with. Its
        // _maxHp is left alone, so a boss can enter the battle already hurt.
        boss->_hp = _guildBossHp;
    }
}

void BattleManager::CreateArenaEnemyCharacter() {
    RemoveSide(false);
    // Stops at the shorter of the two, so an opponent may bring fewer records than there are
    // positions.
    for (int position = 0; position < kPositionCount && position < std::ssize(_arenaEnemyCardInfo); ++position) {
        const OtherUserCardInfo& record = _arenaEnemyCardInfo[position];
        // A record that yields no unit is logged and the rest are still created. The team is then
        // not full, and SetEnemyTeamAttackBuff gives it nothing.
        if (!CreateUnit(true, position, CardOf(record), _arenaEnemyManagerInfo, eIdle)) {
            Log::Error("Arena Enemy Hero Not Found ID = {}", record._baseUID);
        }
    }
    SetEnemyTeamAttackBuff();
}

// Call this once the team is complete. The level is that of the lowest card, rounded down to a
// multiple of ten: if the lowest card is at 37, the row for 30 applies to the whole team.
void BattleManager::SetPlayerTeamAttackBuff() {
    if (Side(true).size() == kPositionCount) {
        _playerTeamBuffLevel = GetPlayerTeamBuffLevel();
        GiveTeamBuff(Side(true), _playerTeamBuffLevel);
    }
}

// Follows the same rule as the player's side, but the level is used at once and not kept in a
// member.
void BattleManager::SetEnemyTeamAttackBuff() {
    if (Side(false).size() == kPositionCount) {
        const int level = GetEnemyTeamBuffLevel();
        Log::Error("Enemy Team Buff Level = {}", level);
        GiveTeamBuff(Side(false), level);
    }
}

// The result points into _arenaEnemyItemList, so it holds only as long as that list is not
// changed. Null when no item has this uid.
const ItemInfo* BattleManager::GetArenaEnemyItemInfo(int64_t uid) const {
    const auto item = std::ranges::find(_arenaEnemyItemList, uid, &ItemInfo::uid);
    return item == _arenaEnemyItemList.end() ? nullptr : &*item;
}

// The slot is compared with the one on the hero's card; it is neither a battle position nor an
// index into the team.
Character* BattleManager::GetPlayerCharacter(int16_t slot) const {
    for (Character& hero : Characters(Side(true))) {
        if (hero._info->_slot == slot) {
            return &hero;
        }
    }
    return nullptr;
}

}  // namespace ff
