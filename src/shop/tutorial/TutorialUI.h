// The tutorial's director: one overlay that plays the scenarios still to play, a step at a time, on the page that has
// just become calm, and tells the server which scenarios are done. Other screens only ask whether it is shown.
#pragma once

#include "core/tables/GuideRows.h"
#include "engine/scene/Members.h"
#include "engine/scene/Routine.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/tutorial/DialogueLines.h"
#include "shop/tutorial/HeldObjects.h"
#include "shop/tutorial/PressForward.h"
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
    // A board that a scenario's last press opened over the page has closed: a scenario held back by it plays on the
    // page below, once no such board is left open.
    void BoardClosed();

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
    // A tap on the dialogue box: the next line, or the end of the dialogue after the last.
    CALLBACK(ClickDialogue);
    // A tap on the hole over the target: the step ends, then the real control gets the tap.
    CALLBACK(ClickButton);
    TutorialActionEventEnum ActionEvent() const { return _curActionEvent; }
    bool IsAdvQuestTutorial() const { return _isAdvQuestPlay; }
    bool IsAdvFailTutorial() const { return _isAdvFailPlay; }
    int GetSaveAdvStep() const { return _saveAdvStep; }
    // Nothing pauses the director itself, and no step follows an adventure of its own yet.
    bool IsPause() const { return false; }
    bool IsTutorialAdv() const { return _isTutorialAdv; }
    // The first step of a scenario has an ID ending in 01.
    static bool IsStartScenarioTutorial(int ID) { return ID % 100 == 1; }
    // The director goes for good: no overlay, no Instance, and nothing for a pop-up to start.
    void Skip();

    // The object under the hole while a button step waits for its tap, and the hole itself; null otherwise.
    Object* PointedTarget() const;
    const HitArea* Hole() const { return _buttonCollider.Get(); }

    const TutorialScript& Script() const { return _script; }
    const HeldObjects& Held() const { return _held; }
    const DialogueLines& Lines() const { return _lines; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void SetUp(const TutorialTableData& row);
    void Send_C2S_TutorialClear();
    void Recv_S2C_TutorialClear(const S2C_TutorialClear& message);
    // Lets the hidden objects go by the hold of the row active now.
    void RecoveryObject();
    void BackToPrevious();
    // After a cleared scenario: the next one plays on the page of the last step, or of the one before it.
    void PlayAfterClear();
    // Opens the row's dialogue, or with 0 or less shows the next line. Its waits run in real time, so a paused game
    // does not hold it.
    Routine DisplayDialogue(int dialogueID);
    void ShowLine();
    // A press may bring up what it got, a new hero say, over the page where the next step already plays. While such a
    // result shows, the overlay and the hint step aside, since over the result's own button they would leave the
    // player stuck, and come back as it closes. It runs from each step's set-up until the overlay hides.
    Routine StandAsideForResults();
    // Finds the target, lays the hole and a copy of it over the overlay and waits, in real time, for what is missing.
    // A target that stays away while nothing is under way gives the player back the game: the step's scenario starts
    // over, as after a new start, rather than leave the blocker up for good.
    Routine ButtonPointer();
    // Stops the pointer and starts it afresh on the active step, from inside it too.
    void LayOutPointerAgain();
    // The pointer stands above its target, or else below, left or right of it, whichever comes first that stays on the
    // screen and hides no other control or text. Where every side would, it stays above, or below a control of the
    // top bar. The back button's pointer, turned over by its step, stays below.
    void PlacePointer(const Object& target, const HitArea& area);
    void GiveUpStep();
    // Ends a button step whose target its page says is not there, without a press, as a tap on it would.
    void PassStep();

    FIELD(Object, _uiObj);
    FIELD(Object, _backSprite);
    FIELD(Object, _dialogueRoot);
    FIELD(Object, ButtonPanel);
    FIELD(Object, _buttonRoot);
    FIELD(Object, _buttonArrow);
    FIELD(HitArea, _buttonCollider);
    FIELD(Object, _layerObjectRoot);
    FIELD(Object, _spriteBgDialog);
    FIELD(Sprite, _npcImage_Left);
    FIELD(Sprite, _npcImage_Right);
    FIELD(Label, _npcNameLabel_Left);
    FIELD(Label, _npcNameLabel_Right);
    FIELD(Label, _npcTextLabel_Left);
    FIELD(Label, _npcTextLabel_Right);
    FIELD(Object, _nextSprite);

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
    DialogueLines _lines;
    bool _preventDialogueClick = false;
    PressForward _press;
    Handle<Object> _pointedTarget;
    Handle<Object> _topInfoUI;
    TutorialActionEventEnum _curActionEvent = TutorialActionEventEnum::kNone;
    bool _isAdvQuestPlay = false;
    bool _isAdvFailPlay = false;
    bool _isTutorialAdv = false;
    int _saveAdvStep = 0;
    bool _awaitsBoard = false;
};

}  // namespace ff
