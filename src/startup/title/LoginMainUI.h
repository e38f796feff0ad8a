// The login screen: the sign-in buttons, or in their place the progress of the download.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "startup/login/GameSaveDataManager.h"

namespace ff {

class LoginMainUI final : public Screen<LoginMainUI> {
public:
    // These two choose the panel; they do not show the screen itself.
    void ReallyShow();
    void ShowDownloadLoginUI();
    void ShowLoginUI();

    // The bundles are ready: loads the tables, and connects.
    void OnBundleTableDownload();

    // Signs in as the last run did. Does nothing for a guest or a type that it doesn't know.
    void PressStoredButton(LoginTypeEnum loginType);
    void SendGoogleLogin(const std::string& id);
    void SendFBLogin(const std::string& id);
    void SendGameCenterLogin(const std::string& id);
    // A sign-in has failed: offers the choices again.
    void EnableButton();

private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;

    void OnAskingConsent();
    void OnBundlesLoaded();

    CALLBACK(OnGoogleLoginButtonClick);
    CALLBACK(OnFacebookLoginButtonClick);
    CALLBACK(OnGameCenterLoginButtonClick);
    CALLBACK(OnGuestLoginButtonClick);
    CALLBACK(ExitGame);

    CALLBACK(Send_UnregistCancel);
    void S2C_UnregistCancel();
    CALLBACK(UnregistCancelSuccess);

    FIELD(Object, _loginObj);
    FIELD(Button, _googleLoginButton);
    FIELD(Button, _facebookLoginButton);

    FIELD(Object, _cdnDownloadObj);
    FIELD(Object, Obj_Progress);
    FIELD(Label, _progressLabel);
    FIELD(Slider, _progressBar);
};

}  // namespace ff
