/*
 * Walks the skills of the given fighters, gathers the templates of their four effects and of their
 * missiles, and hands them to PrepareTemplates in one batch.
 */
#include "battle/unit/PreparedEffects.h"

#include "battle/unit/Missile.h"
#include "core/data/TableQueries.h"
#include "core/display/ModelAssets.h"
#include "engine/scene/Templates.h"

namespace ff {
namespace {

void AddEffect(EffectID id, std::vector<Asset>& files) {
    const RowPtr<EffectInfo> row = EffectInfoTable::GetPropertyFromEffectID(id);
    // An ID without a row, or a row without a template, adds nothing, so skills may leave effects
    // unset.
    if (Asset file = row ? EffectTemplate(*row) : Asset{}) {
        files.push_back(std::move(file));
    }
}

}  // namespace

void PrepareSkillEffects(const Fighters& fighters) {
    // Duplicates are not filtered out here: two fighters with the same skill add its templates
    // twice.
    std::vector<Asset> files;
    for (const Fighter* fighter : fighters) {
        for (const auto& [index, skill] : fighter->Skills()) {
            if (!skill) {
                continue;
            }
            for (const EffectID id :
                 {skill->HitEffect, skill->BuffEffect, skill->BuffEffect_Once, skill->BuffEffect_Loop}) {
                AddEffect(id, files);
            }
            if (skill->IsMissile) {
                if (Asset file = MissileTemplate(*skill)) {
                    files.push_back(std::move(file));
                }
            }
        }
    }
    PrepareTemplates(std::move(files));
}

}  // namespace ff
