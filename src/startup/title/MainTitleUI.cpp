/*
 * Show restores the stored region and, until the title has been touched, plays the animation that
 * ends by raising the touch label and the region choice. A touch sets IsShowEnd, which StartUp's
 * routine is waiting for, and hands over to LoginMainUI.
 */
#include "startup/title/MainTitleUI.h"

#include "core/platform/PlatformHelper.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Services.h"
#include "engine/ui/ToggleList.h"
#include "startup/title/LoginMainUI.h"

namespace ff {
namespace {

using ServerRegion = PlatformHelper::RealServerType;

constexpr std::string_view kRegionSetting = "RealServerType";

ServerRegion StoredRegion() {
    // A missing setting reads as -1. Values outside the range are replaced by a default that
    // depends on the language.
    const auto stored = static_cast<ServerRegion>(Service<Settings>().GetInt(kRegionSetting, -1));
    if (stored < ServerRegion::kAsia || stored > ServerRegion::kKorean7) {
        return PlatformHelper::GetGameLanguage() == Language::kKorean ? ServerRegion::kKorean3 : ServerRegion::kGlobal;
    }
    // Regions kKorean4 to kKorean6 now lead to kKorean. The stored number itself is left as it
    // was.
    const bool wasMerged = stored >= ServerRegion::kKorean4 && stored <= ServerRegion::kKorean6;
    return wasMerged ? ServerRegion::kKorean : stored;
}

}  // namespace

REGISTER_COMPONENT(MainTitleUI);

void MainTitleUI::Show() {
    Screen::Show();
    SelectStoredRegion();
    Obj_ServerSelect->SetActive(false);
    if (!IsShowEnd) {
        StartRoutine(PlayAnimation());
    }
}

void MainTitleUI::Hide() {
    LoginMainUI::Instance->ReallyShow();
    Label_Touch->SetActive(false);
    Obj_ServerSelect->SetActive(false);
}

Routine MainTitleUI::PlayAnimation() {
    Animation_Title->Play("Title");
    Label_Touch->SetActive(false);
    while (Animation_Title->IsPlaying()) {
        co_await NextFrame();
    }
    Label_Touch->SetActive(true);
    Obj_ServerSelect->SetActive(true);
}

void MainTitleUI::SelectStoredRegion() {
    const ServerRegion region = StoredRegion();
    // Only the player's own choice is stored.
    _isRestoringRegion = true;
    // Switching a toggle can call OnChangeToggle, which would save a mere default as if the player
    // had picked it.
    SwitchOn(_serverToggle, static_cast<int>(region));
    _isRestoringRegion = false;
    PlatformHelper::Instance->SetRealServerType(region);
}

void MainTitleUI::OnChangeToggle() {
    const std::optional<int> chosen = ChosenIndex(_serverToggle);
    if (chosen && !_isRestoringRegion) {
        Service<Settings>().SaveInt(kRegionSetting, *chosen);
        PlatformHelper::Instance->SetRealServerType(static_cast<ServerRegion>(*chosen));
    }
}

void MainTitleUI::OnCloseButtonClick() {
    // The label doubles as the condition: touches during the animation are ignored, and Hide
    // lowers the label so that a second touch does nothing.
    if (Label_Touch->IsActiveSelf()) {
        IsShowEnd = true;
        Hide();
    }
}

}  // namespace ff
