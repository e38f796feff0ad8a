// The lobby's top bar, which also keeps the current page and answers the back key. Screens never show one another:
// they ask for a page with OpenPage and close with GoBack (screens/navigation/Navigation.h), which come here.
#pragma once

#include "core/util/Instances.h"
#include "engine/scene/Members.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "screens/navigation/Navigation.h"

namespace ff {

struct PageRow;
struct S2C_NickNameTicketCount;

class UserInfoUI final : public FirstOfKind<UserInfoUI> {
public:
    using State = LobbyPage;

    // --- Pages (pages/PageChanges.cpp)

    void ChangeState(State state);
    State CurrentStaet() const { return _state; }
    // Closes the current page and goes to its parent.
    CALLBACK(OnBackButtonClick);

    // --- The bar (UserInfoUI.cpp)

    void Show();
    void Hide() { Owner().SetActive(false); }
    void UpdateLabel();
    void ShowUserProfile();
    void HideUserProfile();
    void ShowMailBoxNewSign() { _mailBoxNewSign->SetActive(true); }
    void HideMailBoxNewSign() { _mailBoxNewSign->SetActive(false); }
    void ChangeNickName(const std::string& changeNick);

    CALLBACK(OnOptionButtonClick);
    CALLBACK(OnChattingButtonClick);
    CALLBACK(OnMailButtonClick);
    CALLBACK(OnShopButtonClick);
    CALLBACK(OnChangeNickNameButtonClick);

    // The tour's overlay is up: it holds the screen.
    static bool IsTutorialShown();

private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;
    void JoinSharedWindows();
    void SetUpFor(const PageRow& row);
    void ShowElements(unsigned elements, bool shown);
    Routine UpdateChargeTime();
    void Recv_NickNameTicketCount(const S2C_NickNameTicketCount& reply);

    void RememberOrigin(State next);
    void Enter(const PageRow& row);
    void OnBackKey();
    Routine TutorialPlay();
    bool IsTutorialHeldBack() const;

    FIELD(Label, _levelLabel);
    FIELD(Label, _nickNameLabel);
    FIELD(Label, _expLabel);
    FIELD(Label, _playPointLabel);
    FIELD(Label, _playPoinChargeLabel);
    FIELD(Label, _specialPlayPointLabel);
    FIELD(Label, _specialPlayPointChargeLabel);
    FIELD(Label, _goldLabel);
    FIELD(Label, _rubyLabel);
    FIELD(Label, _topazLabel);
    FIELD(Label, _itemAwakeStoneLabel);
    FIELD(Label, _soulStoneLabel);
    FIELD(Slider, _expSlider);
    FIELD(Object, _userProfileObj);
    FIELD(LayoutTable, _topInfoUITable);
    FIELD(Object, _backButtonObj);
    FIELD(Label, _label_Title);
    FIELD(Object, _playPointObj);
    FIELD(Object, _specialPlayPointObj);
    FIELD(Object, _goldObj);
    FIELD(Object, _rubyObj);
    FIELD(Object, _topazObj);
    FIELD(Object, _itemAwakeStoneObj);
    FIELD(Object, _soulStoneObj);
    FIELD(Object, _optionButtonObj);
    FIELD(Sprite, _profileHeroSprite);
    FIELD(Button, _mailBoxButton);
    FIELD(Object, _mailBoxNewSign);

    // The tutorial waits until these are closed, and is then given the object.
    std::vector<BackKeyWindow> _hideCheckObjList;
    Handle<Object> _tutorialPlayObj;

    State _state = State::kStateNone;
    // Where the hero list and another player's lobby return to, and where the shop does.
    State _prevState = State::kStateNone;
    State _shopPrevState = State::kStateNone;
    RoutineHandle tutorialRoutine;
    bool _waitShowChangeNickNameUI = false;
};

}  // namespace ff
