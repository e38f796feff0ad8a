// The options: the device's settings and language, the push switch, and what can be done to the account.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "startup/login/GameSaveDataManager.h"

namespace ff {

struct S2C_AccountMapping;
struct S2C_Coupon;
struct S2C_PushSet;
struct S2C_PushStatus;

class OptionUI final : public Screen<OptionUI> {
public:
    CALLBACK(Show);
    // Brings back the lobby's buttons.
    CALLBACK(Hide);

    // A sign-in has succeeded: link the guest account to it.
    void OnGoogleMapping(const std::string& id) { SendMapping(id, LoginTypeEnum::kLoginType_Google); }
    void OnFacebookMapping(const std::string& id) { SendMapping(id, LoginTypeEnum::kLoginType_Facebook); }
    void OnGameCenterMapping(const std::string& id) { SendMapping(id, LoginTypeEnum::kLoginType_GameCenter); }

private:
    void OnStarted() override;

    // --- Settings (OptionUI.cpp)

    CALLBACK(OnSoundOnClick);
    CALLBACK(OnSoundOffClick);
    CALLBACK(OnBGMOnClick);
    CALLBACK(OnBGMOffClick);
    CALLBACK(OnToggleQuality);
    CALLBACK(OnToggleFps);
    CALLBACK(OnChangeAwakeHeroSkillAcceleration);

    CALLBACK(OnSetLanguageButtonClick);
    CALLBACK(OnChangeLanguageToggle);
    CALLBACK(OnLanguageConfirmButtonClick);
    CALLBACK(OnLanguageCancelButtonClick);
    CALLBACK(ChangeLanguageOk);

    CALLBACK(OnToggleChange_Push);
    void Recv_S2C_PushStatus(const S2C_PushStatus& reply);
    void Recv_S2C_PushSet(const S2C_PushSet& reply);

    // --- The account and the links (OptionUIAccount.cpp)

    CALLBACK(OnGoogleButtonClick);
    CALLBACK(OnFacebookButtonClick);
    CALLBACK(OnGameCenterButtonClick);
    void SendMapping(const std::string& id, LoginTypeEnum loginType);
    void Recv_S2C_AccountMapping(const S2C_AccountMapping& reply);
    void ShowLinkButtons();

    CALLBACK(OnCouponButton);
    CALLBACK(SendCoupon);
    void S2C_CouponRecv(const S2C_Coupon& reply);

    CALLBACK(LogoutClick);
    CALLBACK(Logout);
    CALLBACK(WithdrawButtonClick);
    CALLBACK(ReallyWithdraw);
    void Recv_S2C_Unregist();

    CALLBACK(UpdateClick);
    CALLBACK(VersionError);
    CALLBACK(GotoMovo);
    CALLBACK(GotoVarno);
    CALLBACK(GoCafe);
    CALLBACK(GoCafeClick);
    CALLBACK(CSButtonClick);
    CALLBACK(GotoNStore);
    // These two do nothing.
    CALLBACK(SpecialTahnksClick);
    CALLBACK(ShowMessageBlockDialog);

    FIELD(Toggle, _soundOnCheckBox);
    FIELD(Toggle, _soundOffCheckBox);
    FIELD(Toggle, _bgmOnCheckBox);
    FIELD(Toggle, _bgmOffCheckBox);
    FIELDS(Toggle, _qualityToggles);
    FIELDS(Toggle, _fpsToggles);
    // In these two, off comes first.
    FIELDS(Toggle, Toggle_AwakeHeroSkillAcceleration);
    FIELDS(Toggle, _togglePush);
    FIELDS(Toggle, Toggles_Language);
    FIELD(Object, Obj_Language);
    FIELD(Label, _versionLabel);
    FIELD(Object, Button_Google);
    FIELD(Object, Button_Facebook);
    FIELD(Object, Button_GameCenter);
    FIELD(Object, Obj_Linked);

    // As the server last told it.
    bool _pushStatus = false;
    // The sign-in that is being linked.
    std::string tempLoginId;
    LoginTypeEnum tempLoginType = LoginTypeEnum::kLoginType_None;
    // Indexes of Toggles_Language.
    std::optional<int> _selectLanguage;
    std::optional<int> _currentLanguage;
    RoutineHandle _withdrawalWatch;
};

}  // namespace ff
