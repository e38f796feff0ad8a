#include "battle/hud/PreparedGlyphs.h"

#include "battle/hud/BattleUI.h"
#include "battle/hud/DamageFont.h"
#include "battle/hud/SkillSlotPanel.h"
#include "core/display/LinkObjects.h"
#include "engine/ui/Label.h"

namespace ff {
namespace {

// Counts, timers and HP change as the battle goes on.
constexpr std::string_view kDigits = "0123456789";

void PrepareLabels(Object& root) {
    for (const Label* label : root.GetAllInChildren<Label>()) {
        label->PrepareGlyphs();
        label->PrepareGlyphs(kDigits);
    }
}

}  // namespace

void PrepareBattleGlyphs() {
    if (SkillSlotPanel::Instance) {
        PrepareLabels(SkillSlotPanel::Instance->Owner());
    }
    if (!BattleUI::Instance) {
        return;
    }
    PrepareLabels(BattleUI::Instance->Owner());
    if (const LinkObjects* templates = LinkObjects::Instance.Get()) {
        for (const std::string* layout :
             {&templates->DamageFont_Green, &templates->DamageFont_Red, &templates->DamageFont_Blue}) {
            DamageFont::PrepareGlyphs(*layout, BattleUI::Instance->Owner());
        }
    }
}

}  // namespace ff
