// The rows that battles run on: skills, their visual effects, and the bonus of a full team.
#pragma once

#include "core/tables/BaseProperty.h"
#include "core/tables/EffectID.h"
#include "core/tables/Enums.h"

namespace ff {

struct Skill : BaseProperty {
    static constexpr TableId kTable = TableId::SkillTable;

    COLUMN(SkillType, Type);
    COLUMN(SkillTargetType, Target);
    COLUMN(SkillSubType, SubType);
    COLUMN(float, Point);      // The damage factor, the share of hit points healed, or a buff's amount.
    COLUMN(float, SubPoint);   // A buff's turns.
    COLUMN(float, SubPoint2);  // The chance, 0 to 1, that an attack's debuff lands.
    COLUMN(int32_t, CoolTime);
    COLUMN(int32_t, Count);  // Hits in one use.
    COLUMN(TableText, Missile);
    COLUMN(float, MissileSpeed);  // The flight time in seconds.
    COLUMN(TableText, ToolTip);
    COLUMN(EffectID, HitEffect);
    COLUMN(EffectID, BuffEffect);
    COLUMN(EffectID, BuffEffect_Once);
    COLUMN(EffectID, BuffEffect_Loop);
    COLUMN(TableText, ApplyEffect);
    COLUMN(int32_t, SubSkillID_1);
    COLUMN(int32_t, SubSkillID_2);

    bool IsMissile = false;

    void Link(const RowSource&) { IsMissile = !Missile.empty(); }
};

struct EffectInfo : BaseProperty {
    static constexpr TableId kTable = TableId::EffectInfoTable;

    COLUMN_AS(EffectID, effectID, "EffectID");
    COLUMN_AS(TableText, PrefabPath, "Prefab");
    COLUMN(float, LifeTime);
    COLUMN(EffectType, Type);
    COLUMN(TableText, Bone);
    COLUMN(TableText, EffectSound);
    COLUMN_AS(bool, attach, "Attach");
};

struct TeamLevelBuffData : BaseProperty {
    static constexpr TableId kTable = TableId::TeamLevelBuffTable;

    COLUMN(int32_t, Level);
    COLUMN(bool, IsAwake);
    COLUMN(int32_t, Attack);  // In percent.
    COLUMN(int32_t, Defence);
    COLUMN(int32_t, Hp);
};

}  // namespace ff
