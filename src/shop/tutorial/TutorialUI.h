// The tutorial's director: one overlay that plays the scenarios still to play, a step at a time, on the page that has
// just become calm, and tells the server which scenarios are done. Other screens only ask whether it is shown.
#pragma once

#include "core/tables/GuideRows.h"
#include "engine/scene/Members.h"
#include "shop/tutorial/HeldObjects.h"
#include "shop/tutorial/TutorialScript.h"

namespace ff {

struct S2C_TutorialClear;

class TutorialUI : public Single<TutorialUI> {
public:
    static constexpr int kUnknownScenario = -1;

    // The page that has become calm, and its object. Nothing happens for no page or no object.
    void Play(LobbyPage ui, Object* obj);
    // Sets up the step for the active page, or hides the overlay when none plays there.
    void Play();
    // Ends the current step: the scenario's next step follows, or the scenario is sent as cleared.
    void NextTutorial();

    bool IsTutorial() const { return _script.HasPending(); }
    bool IsClearTutorial() const { return _script.HasPending(); }
    bool IsPlaying() const { return _isPlaying; }
    int State() const { return _state; }
    bool IsShown() const;

    void Show();
    void HideObject();
    // Nothing plays any more: no scenario shown, time running, the overlay hidden.
    void Hide();
    void BattlePause(bool state);

    CALLBACK(Tutorial_Start);
    CALLBACK(Tutorial_Skip);
    CALLBACK(OnTutorialSkipSecondQuestion);
    CALLBACK(OnPlayTutorialCheck);

    const TutorialScript& Script() const { return _script; }
    const HeldObjects& Held() const { return _held; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void SetUp(const TutorialTableData& row);
    void Send_C2S_TutorialClear();
    void Recv_S2C_TutorialClear(const S2C_TutorialClear& message);
    // Lets the hidden objects go by the hold of the row active now.
    void RecoveryObject();
    void BackToPrevious();

    FIELD(Object, _uiObj);
    FIELD(Object, _backSprite);
    FIELD(Object, _dialogueRoot);
    FIELD(Object, ButtonPanel);
    FIELD(Object, _buttonRoot);

    TutorialScript _script;
    HeldObjects _held;
    LobbyPage _activeUI = LobbyPage::kStateNone;
    Handle<Object> _activeUIObj;
    LobbyPage _prevMsgUI = LobbyPage::kStateNone;
    Handle<Object> _prevMsgObj;
    LobbyPage _saveUI = LobbyPage::kStateNone;
    Handle<Object> _saveObj;
    int _state = kUnknownScenario;
    int _saveState = kUnknownScenario;
    bool _isPlaying = false;
    bool _isCheckTutorialPlay = false;
    bool _opened = false;
};

// On a pop-up: when it opens, the pending tutorial looks for a step on the page it stands for.
class TutorialStartConditionUI : public Component {
public:
    void SetStartUI(LobbyPage page) { _startUI = static_cast<int>(page); }

private:
    void OnEnabled() override;

    // The page's number, as layouts write it.
    PROPERTY(int, _startUI, 0);
};

}  // namespace ff
