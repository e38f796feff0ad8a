// The rows that define heroes and items, their levels, and the lists that they appear in.
#pragma once

#include "core/tables/BaseProperty.h"
#include "core/tables/Enums.h"

namespace ff {

struct Skill;

struct Hero : BaseProperty {
    static constexpr TableId kTable = TableId::HeroTable;

    COLUMN(TableText, Title);
    COLUMN(CardType, Type);
    COLUMN(int32_t, Rare);
    COLUMN(uint8_t, Grade);
    COLUMN(int32_t, EvolutionGroup);
    COLUMN(int32_t, EvolutionHeroID);  // -1 for none.
    COLUMN(bool, IsEvolutionSrcHero);
    COLUMN(bool, IsBoss);
    COLUMN(int32_t, MaxHP);
    COLUMN(int32_t, AttackPoint);
    COLUMN(int32_t, DefencePoint);
    COLUMN(int32_t, AttackSpeed);
    COLUMN(TableText, Skill1_Name);
    COLUMN(TableText, Skill1_Tip);
    COLUMN(TableText, Skill2_Name);
    COLUMN(TableText, Skill2_Tip);
    COLUMN(TableText, Icon);
    COLUMN(TableText, Res);        // The model's name in the character folder.
    COLUMN(int32_t, AwakeHeroID);  // 0 for none.
    COLUMN(int32_t, BeyoundHeroID);
    COLUMN(bool, IsAwakeHero);
    COLUMN(int32_t, AttackSkillID);
    COLUMN_LIST(int32_t, SkillID, 2, "Skill#_ID");
    COLUMN_LIST(TableText, _skillIcon, 2, "Skill#_Icon");

    // Looked up when the row is read; none where the skill table has no such row.
    RowPtr<Skill> NormalAttackSkill;
    std::array<RowPtr<Skill>, 2> _skill;

    int32_t Skill1_ID() const { return SkillID[0]; }
    int32_t Skill2_ID() const { return SkillID[1]; }
    TableText Skill1_Icon() const { return _skillIcon[0]; }
    TableText Skill2_Icon() const { return _skillIcon[1]; }
    void Link(const RowSource& source);
};

struct ItemData : BaseProperty {
    static constexpr TableId kTable = TableId::ItemTable;

    COLUMN(uint8_t, Grade);
    COLUMN(ItemType, Type);
    COLUMN(int32_t, PointStart);
    COLUMN(int32_t, PointEnd);
    COLUMN_AS(ItemSubType, SubType, "SubPointType");
    COLUMN(int32_t, SubPointStart);
    COLUMN(int32_t, SubPointEnd);
    COLUMN(TableText, Icon);
    COLUMN(int32_t, SellGold);
};

// The experience that completes the level ID.
struct LevelData : BaseProperty {
    static constexpr TableId kTable = TableId::LevelTable;

    COLUMN(int32_t, CardExp);
    COLUMN(int32_t, UserExp);
};

struct LevelBonusTableData : BaseProperty {
    static constexpr TableId kTable = TableId::LevelBonusTable;

    COLUMN(int32_t, Level);
    COLUMN(bool, IsAwake);
    COLUMN(int32_t, Attack);
    COLUMN(int32_t, Defence);
    COLUMN(int32_t, Hp);
};

struct SoulStoneData : BaseProperty {
    static constexpr TableId kTable = TableId::SoulStoneTable;

    COLUMN(int32_t, NeedSoulStone);
    COLUMN(int32_t, HeroTableID);
};

// A tab of the encyclopedia.
struct BibleData : BaseProperty {
    static constexpr TableId kTable = TableId::BibleTable;
};

// A hero listed on a tab of the encyclopedia.
struct BibleGroupData : BaseProperty {
    static constexpr TableId kTable = TableId::BibleGroupTable;

    COLUMN(int32_t, BibleGroupID);
    COLUMN(int32_t, HeroTableID);
};

}  // namespace ff
