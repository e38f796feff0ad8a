#include "battle/hud/PreparedGlyphs.h"

#include <algorithm>

#include "battle/hud/BattleUI.h"
#include "battle/hud/HPBarUI.h"
#include "battle/hud/SkillSlotPanel.h"
#include "battle/unit/Character.h"
#include "core/display/LinkObjects.h"
#include "core/text/Localized.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Templates.h"
#include "engine/text/ColorTags.h"
#include "engine/ui/Label.h"

namespace ff {
namespace {

constexpr std::string_view kDigits = "0123456789";
// What stands between the digits of a count, a timer, HP or a level: "57,035/57,035", "03:00".
constexpr std::string_view kSeparators = ",./:";

// A clip changes the size at which text is rasterised only at a few steps of its scale, far apart beside this.
constexpr float kPosingStepSeconds = 1.0f / 60.0f;

// A label with a key is filled when first shown, which may not have happened yet.
std::string TextOf(const Label& label) {
    const Localized* localized = label.Owner().Get<Localized>();
    return label.Text().empty() && localized ? localized->Text() : label.Text();
}

// Without the colour tags that the label reads.
std::string ShownText(const Label& label) {
    const std::string text = TextOf(label);
    return label.Style().colorTags ? StripColorTags(text) : text;
}

bool IsNumber(std::string_view text) {
    const auto isPartOfNumber = [](char character) {
        return kDigits.find(character) != std::string_view::npos ||
               kSeparators.find(character) != std::string_view::npos;
    };
    return text.find_first_of(kDigits) != std::string_view::npos && std::ranges::all_of(text, isPartOfNumber);
}

// A label that shows a number shows others as the battle goes on, with every character anywhere in the line; one that
// shows words keeps them where they are.
void PrepareLabel(const Label& label) {
    const std::string text = TextOf(label);
    if (IsNumber(ShownText(label))) {
        label.PrepareCharacters(kDigits);
        label.PrepareCharacters(kSeparators);
    } else {
        label.PrepareGlyphs(text);
    }
}

void PrepareLabels(Object& root) {
    for (const Label* label : root.GetAllInChildren<Label>()) {
        PrepareLabel(*label);
    }
}

// A banner that its clip swells and shrinks is seen at every size on the way.
void PrepareBanner(ClipPlayer& player) {
    player.PoseThrough(kPosingStepSeconds, [&player] { PrepareLabels(player.Owner()); });
}

// Makes one copy of the template of something that pops up and goes, under the parent, and poses it through its clip,
// preparing its labels in every pose.
void PrepareCopy(std::string_view layout, Object& parent, void (*prepare)(const Label&)) {
    Object* copy = Instantiate(layout, &parent);
    if (!copy) {
        return;
    }
    const auto prepareAll = [copy, prepare] {
        for (const Label* label : copy->GetAllInChildren<Label>()) {
            prepare(*label);
        }
    };
    if (auto* player = copy->Get<ClipPlayer>()) {
        player->Stop();
        player->PoseThrough(kPosingStepSeconds, prepareAll);
    } else {
        prepareAll();
    }
    copy->Destroy();
}

void PrepareDigits(const Label& label) {
    label.PrepareCharacters(kDigits);
}

// The screen's labels have their words where they stand, but whatever follows the number moves as the number grows.
void PrepareCountingLine(const Label& line) {
    const std::string shown = ShownText(line);
    const size_t number = shown.find_first_of(kDigits);
    line.PrepareCharacters(kDigits);
    line.PrepareCharacters(kSeparators);
    if (number != std::string::npos) {
        line.PrepareCharacters(std::string_view(shown).substr(number));
    }
}

// The words of a critical hit and of a dodge float over the bar of the unit that is hit.
void PrepareHitWords(const Battlefield& field) {
    const auto units = Characters(field.Everyone());
    const auto withBar = std::ranges::find_if(units, [](const Character& unit) { return unit.HpBar() != nullptr; });
    if (withBar == units.end()) {
        return;
    }
    Object& bar = (*withBar).HpBar()->Owner();
    const LinkObjects& templates = *LinkObjects::Instance;
    if (field.MayStrikeCritical()) {
        PrepareCopy(templates.Res_CriticalLabelUI, bar, PrepareLabel);
    }
    if (field.MayDodge()) {
        PrepareCopy(templates.Res_MissLabelUI, bar, PrepareLabel);
    }
}

}  // namespace

void PrepareBattleGlyphs(const Battlefield& field) {
    if (SkillSlotPanel::Instance) {
        PrepareLabels(SkillSlotPanel::Instance->Owner());
        SkillSlotPanel::Instance->PrepareGlyphs();
    }
    if (!BattleUI::Instance) {
        return;
    }
    Object& screen = BattleUI::Instance->Owner();
    PrepareLabels(screen);
    for (ClipPlayer* banner : BattleUI::Instance->Banners()) {
        PrepareBanner(*banner);
    }
    for (const Label* line : BattleUI::Instance->CountingLines()) {
        PrepareCountingLine(*line);
    }
    if (const LinkObjects* templates = LinkObjects::Instance.Get()) {
        // Healing and damage; no battle shows the blue kind.
        PrepareCopy(templates->DamageFont_Green, screen, PrepareDigits);
        PrepareCopy(templates->DamageFont_Red, screen, PrepareDigits);
        PrepareHitWords(field);
    }
}

}  // namespace ff
