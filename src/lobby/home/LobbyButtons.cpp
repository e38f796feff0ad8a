// Where the main lobby's buttons lead.
#include "core/account/UserInfo.h"
#include "core/dialogs/ExitMessageBoxUI.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/platform/BuildConfig.h"
#include "core/platform/PlatformHelper.h"
#include "core/text/Texts.h"
#include "lobby/LobbySignals.h"
#include "lobby/LobbyUI.h"
#include "lobby/UserInfoUI.h"
#include "startup/outside/SocialManager.h"

namespace ff {
namespace {

using enum LobbyPage;

// The named method of the lobby runs when the player agrees, so the string must match the method's
// name exactly.
void AskBeforeLeaving(std::string_view question, Object& lobby, std::string_view callback) {
    MessageBoxUI::Instance->PushMessageBox(GameText(question), &lobby, callback, GameText("LobbyUI_Ok_Button"));
}

}  // namespace

// For pages that take the lobby's place: the lobby hides itself before the state changes. Handlers
// that call ChangeState() directly leave it shown on their side.
void LobbyUI::LeaveFor(LobbyPage page) {
    Hide();
    UserInfoUI::Instance->ChangeState(page);
}

void LobbyUI::OnBackButtonClick() {
    // Back does not leave at once from the main lobby; it opens the exit box.
    ExitMessageBoxUI::Instance->Show();
}

void LobbyUI::OnHeroButtonClick() {
    LeaveFor(kHeroManage);
}

void LobbyUI::OnHeroBibleButtonClick() {
    LeaveFor(kHeroBible);
}

void LobbyUI::OnShopButtonClick() {
    LeaveFor(kShop);
}

void LobbyUI::OnManagerButtonClick() {
    LeaveFor(kCommander);
}

void LobbyUI::OnFriendButtonClick() {
    // Goes without LeaveFor(), so the lobby is not hidden here. The guild, scenario book and guide
    // buttons do the same.
    UserInfoUI::Instance->ChangeState(kFriend);
}

void LobbyUI::OnGuildButtonClick() {
    UserInfoUI::Instance->ChangeState(kGuild);
}

void LobbyUI::OnMissionButtonClick() {
    // Only the button panel is put away; the lobby screen itself is not hidden.
    HideLobbyButtonPanel();
    UserInfoUI::Instance->ChangeState(kMissionUI);
}

void LobbyUI::OnScenarioBookButtonClick() {
    UserInfoUI::Instance->ChangeState(kScenariBookUI);
}

void LobbyUI::OnGuideButtonClick() {
    UserInfoUI::Instance->ChangeState(kGuideUI);
}

void LobbyUI::OnDayRewardButtonClick() {
    // The lobby just emits a signal and needs no knowledge of the window that answers. This one
    // carries the account's reward count along, while the next two signals carry nothing.
    Service<LobbySignals>().openDayReward.Emit(UserInfo::Instance->_getDayRewardCount);
}

void LobbyUI::OnGrowthSupportBoxClick() {
    Service<LobbySignals>().openGrowthSupportBox.Emit();
}

void LobbyUI::OnSpecialEditionClick() {
    Service<LobbySignals>().openSpecialEdition.Emit();
}

void LobbyUI::OnGoogleLeaderBoard() {
    SocialManager::Instance->ShowLearderboard();
}

void LobbyUI::OnGoogleAchievement() {
    SocialManager::Instance->ShowAchievement();
}

void LobbyUI::OnOfwButtonClick() {
    PlatformHelper::Instance->ShowOfwAdList();
}

void LobbyUI::OnSocialPageButtonClick() {
    // The address is read from the build's configuration at each press, so it can differ between
    // builds without a change here.
    PlatformHelper::OpenPage(Service<BuildConfig>().pages.socialNetwork);
}

void LobbyUI::OnCafeButtonClick() {
    AskBeforeLeaving("LobbyUI_VorqCafe_Message", Owner(), "GoCafe");
}

void LobbyUI::GoCafe() {
    PlatformHelper::OpenForum();
}

void LobbyUI::OnHungryAppClick() {
    // In other versions the press has no effect, and not even the question appears.
    if (PlatformHelper::IsKoreaVersion()) {
        AskBeforeLeaving("LobbyUI_HungryappReview_Message", Owner(), "GoHngryApp");
    }
}

// The confirmation box finds this method by its name, so the spelling here and in the string above
// must change together.
void LobbyUI::GoHngryApp() {
    PlatformHelper::OpenPage(Service<BuildConfig>().pages.reviewSite);
}

}  // namespace ff
