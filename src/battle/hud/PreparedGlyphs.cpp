#include "battle/hud/PreparedGlyphs.h"

#include <algorithm>

#include "battle/hud/BattleUI.h"
#include "battle/hud/SkillSlotPanel.h"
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
    const std::string shown = label.Style().colorTags ? StripColorTags(text) : text;
    if (IsNumber(shown)) {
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

// Makes one copy of the template of a number that pops up and goes, on the screen, and poses it through its clip with
// every digit.
void PrepareNumber(std::string_view layout, Object& screen) {
    Object* copy = Instantiate(layout, &screen);
    if (!copy) {
        return;
    }
    const auto prepare = [copy] {
        for (const Label* label : copy->GetAllInChildren<Label>()) {
            label->PrepareCharacters(kDigits);
        }
    };
    if (auto* player = copy->Get<ClipPlayer>()) {
        player->Stop();
        player->PoseThrough(kPosingStepSeconds, prepare);
    } else {
        prepare();
    }
    copy->Destroy();
}

}  // namespace

void PrepareBattleGlyphs() {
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
    if (const LinkObjects* templates = LinkObjects::Instance.Get()) {
        // Healing and damage; no battle shows the blue kind.
        PrepareNumber(templates->DamageFont_Green, screen);
        PrepareNumber(templates->DamageFont_Red, screen);
    }
}

}  // namespace ff
