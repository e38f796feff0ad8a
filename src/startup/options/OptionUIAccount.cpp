/*
 * Carries out what the options offer for the account, which is linking, coupons, logout and
 * withdrawal, and opens store and community pages. Steps that need a confirmation or a text go
 * through a box that is given the name of the method to run next. Linking starts a sign-in at
 * SocialManager, which comes back to SendMapping with an ID; the ID is saved only when the server
 * accepts it. A withdrawal shows the wait indicator, which either the reply or a watching routine
 * takes away.
 */
#include "core/dialogs/Indicators.h"
#include "core/dialogs/InputMessageBoxUI.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/platform/BuildConfig.h"
#include "core/platform/LoadCDNConfigJSON.h"
#include "core/platform/PlatformHelper.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "net/Network.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "startup/options/OptionUI.h"
#include "startup/outside/SocialManager.h"

namespace ff {
namespace {

// The most characters that the input box takes. A shorter code is sent as well, and the server
// judges it.
constexpr int kCouponLength = 12;
constexpr double kWithdrawalLimitSeconds = 20.0;

constexpr ResultText kMappingResults[] = {
    {kAccountMapping_Success, "OptionUI_CompleateAccountLink_Message"},
    {kAccountMapping_CurrentAccountAlreadyMapping, "OptionUI_OnlyGuestAccount_Message"},
    {kAccountMapping_SocialAccountOtherMapping, "OptionUI_AlreadyLinkedAnotherAccount_Message"},
};

constexpr ResultText kCouponResults[] = {
    {eCouponSuccess, "ShopUI_CouponGiftPaidMialbox_Message"},
    {eCouponNotFound, "ShopUI_CanNotUseCoupon_Message"},
    {eCouponAlreadyUse, "ShopUI_AlreadyUseCoupon_Message"},
    {eCouponAlreadyUseSameCouponType, "ShopUI_CanNotUseSameCoupon_Message"},
    {eCouponDontUseServer, "eCouponDontUseServer"},
};

// These pages come from the build's own configuration, whereas VersionError and GotoMovo take
// theirs from RemoteConfig.
const BuildConfig::Pages& PageAddresses() {
    return Service<BuildConfig>().pages;
}

// The withdrawal bypasses the request queue, so nothing else would end the wait. The reply stops this.
Routine GiveUpWithdrawalInTime() {
    const double limit = Time::RealNow() + kWithdrawalLimitSeconds;
    // Looks once a frame and ends early if the connection is lost. Started at 100.0, it gives up
    // in the first frame at or after 120.0.
    while (Network::Instance->IsConnect() && Time::RealNow() < limit) {
        co_await NextFrame();
    }
    WaitUI::SetShown(false);
    // A send that failed has offered to reconnect, which is of more use.
    if (!MessageBoxUI::Instance->IsShown()) {
        ShowGameText("OptionUI_WithdrawalFailed_Message");
    }
}

}  // namespace

void OptionUI::OnGoogleButtonClick() {
    SocialManager::Instance->StartGoogleLogin();
}

void OptionUI::OnFacebookButtonClick() {
    SocialManager::Instance->StartFBLogin();
}

void OptionUI::OnGameCenterButtonClick() {
    SocialManager::Instance->StartGoogleLogin();
}

void OptionUI::SendMapping(const std::string& id, LoginTypeEnum loginType) {
    // The reply is read only for its result, so the ID and the type wait here until
    // Recv_S2C_AccountMapping can save them.
    tempLoginId = id;
    tempLoginType = loginType;
    SendQueued<C2S_AccountMapping>(id, static_cast<int16_t>(loginType));
}

void OptionUI::Recv_S2C_AccountMapping(const S2C_AccountMapping& reply) {
    ShowResultText(kMappingResults, reply.result);
    if (reply.result == kAccountMapping_Success) {
        // Saved before ShowLinkButtons, which reads the login type back from the same manager and
        // would otherwise still find a guest. A refused link leaves the saved login untouched.
        GameSaveDataManager::Instance->SaveMemberInfo(tempLoginId, tempLoginType);
        ShowLinkButtons();
    }
}

void OptionUI::ShowLinkButtons() {
    // A guest gets the Google and Facebook buttons, and others get Obj_Linked in their place. The
    // Game Center button is hidden for both. Called when the screen is shown and again after a
    // successful link.
    const bool isGuest = GameSaveDataManager::Instance->LoginType() == LoginTypeEnum::kLoginType_Guest;
    Button_Google->SetActive(isGuest);
    Button_Facebook->SetActive(isGuest);
    Button_GameCenter->SetActive(false);
    Obj_Linked->SetActive(!isGuest);
}

void OptionUI::OnCouponButton() {
    // The input box is shared through its Instance, so its limit is set for this question before
    // it opens.
    InputMessageBoxUI::Instance->SetInputMaxChars(kCouponLength);
    InputMessageBoxUI::Instance->PushMessageBox(GameText("ShopUI_EnterCouponText_Message"), &Owner(), "SendCoupon",
                                                GameText("ShopUI_RegisteredCoupon_Button"));
}

void OptionUI::SendCoupon() {
    // Confirming an empty field sends nothing.
    if (const std::string code = InputMessageBoxUI::Instance->GetInputString(); !code.empty()) {
        SendQueued<C2S_Coupon>(code);
    }
}

void OptionUI::S2C_CouponRecv(const S2C_Coupon& reply) {
    ShowResultText(kCouponResults, reply.result);
}

void OptionUI::LogoutClick() {
    MessageBoxUI::Instance->PushMessageBox(GameText("OptionUI_Logout_Message"), &Owner(), "Logout",
                                           GameText("OptionUI_OK_Button"));
}

void OptionUI::Logout() {
    GameSaveDataManager::Instance->ClearData();
    PlatformHelper::Instance->CloseBanner();
    // The connection's object may not exist here. If it does, -1 replaces the UID of the account
    // that was logged out.
    if (Network::Instance) {
        Network::Instance->SetConnectAccountUID(-1);
    }
}

void OptionUI::WithdrawButtonClick() {
    MessageBoxUI::Instance->PushMessageBox(GameText("OptionUI_ReallyLeave_Message"), &Owner(), "ReallyWithdraw",
                                           GameText("OptionUI_Withdrawal_Button"));
}

void OptionUI::ReallyWithdraw() {
    Send<C2S_Unregist>();
    WaitUI::SetShown(true);
    // On the connection's object, which is never hidden.
    _withdrawalWatch.Stop();
    // The routine of an earlier try must be stopped by now, since its older limit would end the
    // wait for this one too soon.
    _withdrawalWatch = Network::Instance->StartRoutine(GiveUpWithdrawalInTime());
}

void OptionUI::Recv_S2C_Unregist() {
    // Stopped first, so that it cannot report a failure once the server has answered. The saved
    // login is then cleared before the game quits, or the next start would still find the
    // withdrawn account in it.
    _withdrawalWatch.Stop();
    WaitUI::SetShown(false);
    GameSaveDataManager::Instance->ClearData();
    PlatformHelper::Instance->ApplicationQuit();
}

void OptionUI::UpdateClick() {
    const auto offer = [this](std::string_view key, std::string_view callback) {
        MessageBoxUI::Instance->PushMessageBox(GameText(key), &Owner(), callback);
    };
    // If both flags are set, the first one decides. With neither, the box leads to VersionError,
    // which opens the market address from the remote configuration.
    if (PlatformHelper::Instance->_isMovo) {
        offer("OptionUI_LatestVersionFromMovo_Message", "GotoMovo");
    } else if (PlatformHelper::Instance->_isVarnoStore) {
        offer("OptionUI_LatestVersionFromVarno_Message", "GotoVarno");
    } else {
        offer("OptionUI_LatestVersionFromPlaystore_Message", "VersionError");
    }
}

void OptionUI::VersionError() {
    PlatformHelper::Instance->OpenGoogleUrl(RemoteConfig().marketUrl);
}

void OptionUI::GotoMovo() {
    PlatformHelper::OpenPage(RemoteConfig().marketDravoGoogleUrl);
}

void OptionUI::GotoVarno() {
    PlatformHelper::OpenPage(PageAddresses().varnoStore);
}

void OptionUI::GoCafe() {
    PlatformHelper::OpenForum();
}

void OptionUI::GoCafeClick() {
    PlatformHelper::OpenPage(PageAddresses().socialNetwork);
}

void OptionUI::CSButtonClick() {
    // Players on the Indonesian server get a page to go to; the others get only a message.
    if (PlatformHelper::Instance->GetRealServerType() == PlatformHelper::RealServerType::kIndonesia) {
        PlatformHelper::OpenPage(PageAddresses().indonesianCommunity);
    } else {
        ShowGameText("OptionUI_UseContactBoard_Message");
    }
}

void OptionUI::GotoNStore() {
    PlatformHelper::OpenPage(PageAddresses().otherStore);
}

void OptionUI::SpecialTahnksClick() {}

void OptionUI::ShowMessageBlockDialog() {}

}  // namespace ff
