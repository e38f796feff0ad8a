#include "lobby/home/LevelUpUI.h"

#include "core/account/UserInfo.h"
#include "core/sound/SoundManager.h"
#include "engine/text/Format.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

constexpr float kShownSeconds = 3.0f;

}  // namespace

REGISTER_COMPONENT(LevelUpUI);

void LevelUpUI::OnCreated() {
    Hide();
    JoinBackKey(BackKeyWindow::kLevelUp, *this);
}

void LevelUpUI::Show() {
    Screen::Show();
    Label_Level->SetText(FormatNumber(UserInfo::Instance->_level));
    SoundManager::Instance->PlaySound("LevelUp");
    StartRoutine("Hide", HideLater());
}

Routine LevelUpUI::HideLater() {
    // Real time: a tutorial step that stops the game's clock would otherwise keep the crest up for the whole step.
    co_await RealSeconds(kShownSeconds);
    Hide();
}

}  // namespace ff
