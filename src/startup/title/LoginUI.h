// The login scene's containers: one for the login choices and the first nickname, one for the bar that follows them.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Slider.h"

namespace ff {

class LoginUI final : public Single<LoginUI> {
public:
    void SetActive(bool flag) { Owner().SetActive(flag); }
    void NickNameMakeUIVisible(bool flag) { _nickNameMakeUI->SetActive(flag); }
    void LoginMainUIVisible(bool flag) { _loginMainUI->SetActive(flag); }

    void AllHide();
    void ShowMakeNickName();
    // Leaves the container itself shown or hidden.
    void ShowLoginMainUI();

private:
    void OnStarted() override;

    FIELD(Object, _nickNameMakeUI);
    FIELD(Object, _loginMainUI);
};

class LoginLoadingUI final : public Screen<LoginLoadingUI> {
public:
    void Show();
    void SetProgress(float progress) { _progressBar->SetValue(progress); }

private:
    FIELD(Slider, _progressBar);
};

}  // namespace ff
