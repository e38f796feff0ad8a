/*
 * Shows a panel in place of an outside service's screen and tells the caller how it ended. Open
 * posts the creation for later, Begin fills the panel from kLooks, and a look with a play time
 * runs a progress bar that closes the panel by itself. Each way of closing destroys the object, so
 * an opened panel reports in one place, OnDestroyed.
 */
#include "startup/outside/PlaceholderUI.h"

#include "core/text/Texts.h"
#include "engine/platform/Io.h"
#include "engine/scene/Services.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

struct Look {
    std::string_view titleKey;
    std::string_view messageKey;
    std::string_view icon;
    // 0 for one that stays until it is closed.
    float playSeconds = 0.0f;
};

// In the order of Placeholder.
constexpr Look kLooks[] = {
    {"Placeholder_StoreMovie", "Placeholder_Unavailable", "icon_video", 2.0f},
    {"Placeholder_Video", "Placeholder_VideoMessage", "icon_video", 5.0f},
    {"Placeholder_OfferWall", "Placeholder_Unavailable", "icon_gift"},
    {"Placeholder_Leaderboard", "Placeholder_Unavailable", "icon_trophy"},
    {"Placeholder_Achievements", "Placeholder_Unavailable", "icon_crown"},
};

}  // namespace

REGISTER_COMPONENT(PlaceholderUI);

void PlaceholderUI::Open(Placeholder placeholder, Completion completion) {
    // The store's movie is asked for before the texts are loaded.
    Service<Io>().Post([=] {
        // The older panel's caller still gets its answer, because destroying the panel runs
        // OnDestroyed.
        if (Instance) {
            Instance->Owner().Destroy();
        }
        if (PlaceholderUI* panel = InstantiateAs<PlaceholderUI>("PlaceholderUI")) {
            panel->Begin(placeholder, completion);
        } else {
            completion(false);
        }
    });
}

void PlaceholderUI::Begin(Placeholder placeholder, Completion completion) {
    Owner().KeepAcrossScenes();
    _completion = std::move(completion);

    // The enum's value is the index, so a new Placeholder needs its entry in kLooks at the same
    // position.
    const Look& look = kLooks[static_cast<size_t>(placeholder)];
    Label_Title->SetText(SystemText(look.titleKey));
    Label_Message->SetText(SystemText(look.messageKey));
    Sprite_Icon->SetSpriteName(look.icon);
    Slider_Played->Owner().SetActive(look.playSeconds > 0.0f);
    if (look.playSeconds > 0.0f) {
        StartRoutine(Play(look.playSeconds));
    }
}

Routine PlaceholderUI::Play(float seconds) {
    for (float played = 0.0f; played < seconds; played += Time::RealDelta()) {
        // After 1.25 of 5 seconds the slider stands at 0.25. Begin starts this only for a time
        // above 0, so the division is defined.
        Slider_Played->SetValue(played / seconds);
        co_await NextFrame();
    }
    // Set before Destroy, as OnDestroyed passes it to the caller; closing by the button leaves it
    // false.
    _playedToEnd = true;
    Owner().Destroy();
}

void PlaceholderUI::OnCloseButtonClick() {
    Owner().Destroy();
}

void PlaceholderUI::OnDestroyed() {
    if (_completion) {
        _completion(_playedToEnd);
    }
}

}  // namespace ff
