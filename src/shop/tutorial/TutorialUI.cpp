#include "shop/tutorial/TutorialUI.h"

#include <algorithm>
#include <utility>

#include "battle/manager/BattleManager.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/Indicators.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/text/Texts.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "lobby/LobbySignals.h"
#include "net/Network.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "screens/navigation/Navigation.h"
#include "shop/mail/PresentAllRecvUI.h"
#include "shop/tutorial/DialogueSpeakers.h"
#include "shop/tutorial/RequestMessageUI.h"
#include "shop/tutorial/TutorialAnswers.h"

namespace ff {

REGISTER_COMPONENT(TutorialUI);

namespace {

int PlayerLevel() {
    return UserInfo::Instance ? UserInfo::Instance->_level : 0;
}

bool BattleRunning() {
    return BattleManager::Instance && !BattleManager::Instance->IsBattleState(BattleManager::BattleState::kNone);
}

void HideHint() {
    if (RequestMessageUI::Instance) {
        RequestMessageUI::Instance->Hide();
    }
}

// What a scenario's last press may open over the page: the attendance board, the level gifts, the chat. A player a few
// levels ahead has the next scenario due on the same page at once, and it waits for the board rather than point
// through it at the page below.
constexpr BackKeyWindow kBoardsThatHoldTheTour[] = {BackKeyWindow::kDayReward, BackKeyWindow::kGrowthSupportBox,
                                                    BackKeyWindow::kChat};

bool ABoardHoldsTheTour() {
    return std::ranges::any_of(kBoardsThatHoldTheTour, IsWindowOpen);
}

// What a press may bring up over the page it was made on: a new hero or item, the mailbox's sum of what it took.
constexpr BackKeyWindow kResultsOverTheTour[] = {BackKeyWindow::kGetCard, BackKeyWindow::kGetItem,
                                                 BackKeyWindow::kGetBoxItem};

bool AResultShows() {
    return std::ranges::any_of(kResultsOverTheTour, IsWindowOpen) ||
           (PresentAllRecvUI::Instance && PresentAllRecvUI::Instance->IsShown());
}

// The questions' answers come back through the application's root object.
Object& QuestionTarget(Object& director) {
    return TutorialAnswers::Instance ? TutorialAnswers::Instance->Owner() : director;
}

}  // namespace

void TutorialUI::OnCreated() {
    Hide();
    AddHandler(this, &TutorialUI::Recv_S2C_TutorialClear);
    LobbySignals& lobby = Service<LobbySignals>();
    lobby.tutorialOverlay = &Owner();
    lobby.pageCalm.Connect(*this, [this](LobbyPage page, Object& object) { Play(page, &object); });
    lobby.boardClosed.Connect(*this, [this] { BoardClosed(); });
    const int64_t mask = Network::Instance ? Network::Instance->_tutorial : 0;
    _script.Build(mask, Table<TutorialTableData>::TableList());
}

void TutorialUI::OnEnabled() {
    // Also after a result hid it and the whole overlay went before the result did.
    _uiObj->SetActive(true);
}

bool TutorialUI::IsShown() const {
    return Owner().IsActiveSelf();
}

void TutorialUI::Show() {
    Owner().SetActive(true);
}

void TutorialUI::HideObject() {
    Owner().SetActive(false);
}

void TutorialUI::Hide() {
    _state = kUnknownScenario;
    // A hidden overlay has no step running: left set, it would turn away every pop-up that starts one.
    _isPlaying = false;
    TimeManager::Resume();
    HideObject();
}

void TutorialUI::BattlePause(bool state) {
    if (state) {
        TimeManager::Stop();
    } else {
        TimeManager::Resume();
    }
}

void TutorialUI::Play(LobbyPage ui, Object* obj) {
    _saveUI = ui;
    _saveObj = obj;
    if (ui == LobbyPage::kStateNone || !obj) {
        return;
    }
    _prevMsgUI = _activeUI;
    if (_activeUIObj) {
        _prevMsgObj = _activeUIObj;
    }
    _activeUI = ui;
    _activeUIObj = obj;
    // A scenario held behind a board is played here by the page the player went to; the board's closing must not
    // play it again.
    _awaitsBoard = false;
    Play();
}

void TutorialUI::BackToPrevious() {
    _saveUI = _activeUI = _prevMsgUI;
    _saveObj = _activeUIObj = _prevMsgObj;
}

void TutorialUI::Play() {
    if (_activeUI == LobbyPage::kStateNone) {
        return;
    }
    bool backToPrevious = false;
    if (_script.Choose(_activeUI, PlayerLevel(), &backToPrevious) == TutorialScript::Choice::kNone) {
        Hide();
        return;
    }
    if (backToPrevious) {
        BackToPrevious();
    }
    // The first step of the opening scenario is set up twice, once for the question's answer.
    if (_script.Active()->ID == 300101 && !_isCheckTutorialPlay) {
        _isCheckTutorialPlay = true;
        Play();
    }
    SetUp(*_script.Active());
}

void TutorialUI::SetUp(const TutorialTableData& row) {
    if (_activeUI != row.StartConditionUI) {
        Hide();
        return;
    }
    if (row.RequestMessageID != 0 && RequestMessageUI::Instance) {
        if (const auto hint = Table<RequestMessageTableData>::GetProperty(row.RequestMessageID)) {
            RequestMessageUI::Instance->Show(*hint);
        }
    }
    if (row.StartConditionLevel > 0 && PlayerLevel() < row.StartConditionLevel) {
        Hide();
        return;
    }
    _isTutorialAdv = false;
    _isPlaying = true;
    if (!IsShown()) {
        Show();
        _dialogueRoot->SetActive(false);
        ButtonPanel->SetActive(false);
        _buttonRoot->SetActive(false);
    }
    // Whichever scenario is set up is the one a clear names, also when it takes over a shown overlay.
    _state = row.Scenario;
    RecoveryObject();
    _backSprite->SetActive(row.BlindPanel);
    StopRoutine("StandAsideForResults");
    StartRoutine("StandAsideForResults", StandAsideForResults());
    if (BattleRunning()) {
        TimeManager::Stop();
    }
    switch (row.ShapeType) {
        case ShapeEnum::kDialogue:
            StopRoutine("DisplayDialogue");
            StartRoutine("DisplayDialogue", DisplayDialogue(row.DialogueID));
            break;
        case ShapeEnum::kButton:
            StopRoutine("ButtonPointer");
            StartRoutine("ButtonPointer", ButtonPointer());
            break;
        case ShapeEnum::kNoAction:
            break;
        default:
            // Nothing would ever end a step that shows nothing, and the lobby ignores its back key meanwhile.
            Log::Debug("tutorial step {} has no presentation", row.ID);
            _held.HideNamed(row.DisableUI, _activeUIObj.Get());
            NextTutorial();
            return;
    }
    _held.HideNamed(row.DisableUI, _activeUIObj.Get());
    if (row.ShapeType == ShapeEnum::kNoAction) {
        NextTutorial();
    }
}

Routine TutorialUI::StandAsideForResults() {
    bool hintAside = false;
    while (true) {
        const bool aside = AResultShows();
        _uiObj->SetActive(!aside);
        if (RequestMessageUI::Instance) {
            Object& hint = RequestMessageUI::Instance->Owner();
            if (aside && hint.IsActiveSelf()) {
                hint.SetActive(false);
                hintAside = true;
            } else if (!aside && std::exchange(hintAside, false) && _isPlaying) {
                hint.SetActive(true);
            }
        }
        co_await NextFrame();
    }
}

void TutorialUI::ShowLine() {
    for (Label* label : {_npcTextLabel_Left.Get(), _npcTextLabel_Right.Get()}) {
        label->SetText(_lines.Line());
    }
}

Routine TutorialUI::DisplayDialogue(int dialogueID) {
    co_await NextFrame();
    ButtonPanel->SetActive(false);
    _preventDialogueClick = true;
    _nextSprite->SetActive(true);
    const TutorialTableData* step = _script.Active();
    const bool pauses = step && step->GamePause;
    if (dialogueID <= 0) {
        if (_lines.Next()) {
            ShowLine();
            _preventDialogueClick = false;
            co_return;
        }
        _dialogueRoot->SetActive(false);
        _spriteBgDialog->SetActive(false);
        if (pauses) {
            TimeManager::Resume();
        }
        NextTutorial();
        co_return;
    }
    if (pauses) {
        TimeManager::Stop();
    }
    const RowPtr<DialogueTableData> row = Table<DialogueTableData>::GetProperty(dialogueID);
    if (!row) {
        // Left waiting, the step could never end: it passes instead.
        Log::Debug("Not prepair variables for Dialogue");
        if (pauses) {
            TimeManager::Resume();
        }
        NextTutorial();
        co_return;
    }
    _npcTextLabel_Left->Owner().SetActive(false);
    _npcTextLabel_Right->Owner().SetActive(false);
    while (ConnectUI::Instance && ConnectUI::Instance->IsShown()) {
        co_await RealSeconds(0.5f);
    }
    _dialogueRoot->SetActive(true);
    _spriteBgDialog->SetActive(true);
    ShowSpeakers(*row, {_npcImage_Left.Get(), _npcNameLabel_Left.Get(), _npcTextLabel_Left.Get()},
                 {_npcImage_Right.Get(), _npcNameLabel_Right.Get(), _npcTextLabel_Right.Get()});
    _lines.Open(row, UserInfo::Instance ? UserInfo::Instance->_nickName : std::string());
    if (_lines.Count() == 0) {
        Log::Debug("dialogue step is bigger then 0");
    }
    ShowLine();
    // With no line at all, the first tap closes the box.
    _preventDialogueClick = false;
}

void TutorialUI::ClickDialogue() {
    if (_dialogueRoot->IsActiveSelf() && !_preventDialogueClick) {
        StopRoutine("DisplayDialogue");
        StartRoutine("DisplayDialogue", DisplayDialogue(0));
    }
}

void TutorialUI::GiveUpStep() {
    const TutorialTableData& row = *_script.Active();
    Log::Error("The tutorial found no {} on its page; scenario {} starts over", row.TargetUI, row.Scenario);
    _held.Restore(0);
    _script.StartOver(row.Scenario);
    HideHint();
    Hide();
}

void TutorialUI::RecoveryObject() {
    if (const TutorialTableData* row = _script.Active()) {
        _held.Restore(row->HoldDisableUI);
    }
}

void TutorialUI::NextTutorial() {
    _isPlaying = false;
    HideHint();
    const TutorialTableData* row = _script.Active();
    if (!row) {
        return;
    }
    const bool pauses = row->GamePause;
    const LobbyPage page = row->StartConditionUI;
    if (_script.EndStep() == TutorialScript::End::kNextStep) {
        Play();
        return;
    }
    Send_C2S_TutorialClear();
    _state = kUnknownScenario;
    if (pauses) {
        TimeManager::Resume();
    }
    RecoveryObject();
    Hide();
    if (const auto next = Table<TutorialTableData>::GetProperty(0); next && next->StartConditionUI == page) {
        Play();
    }
}

void TutorialUI::Send_C2S_TutorialClear() {
    if (_state == kUnknownScenario && _script.Active()) {
        _state = _script.Active()->Scenario;
    }
    _saveState = _state;
    _saveUI = _activeUI;
    _saveObj = _activeUIObj;
    SendQueued(C2S_TutorialClear{.tutorialIdx = _state});
    Log::Debug("send packet value : [{}]", _state);
}

void TutorialUI::Recv_S2C_TutorialClear(const S2C_TutorialClear& message) {
    ConnectUI::SetShown(false);
    if (Network::Instance) {
        Network::Instance->_tutorial = message.tutorial;
    }
    if (_script.PendingCount() < 2) {
        _state = kUnknownScenario;
        return;
    }
    if (ABoardHoldsTheTour()) {
        _state = kUnknownScenario;
        _awaitsBoard = true;
        return;
    }
    PlayAfterClear();
}

void TutorialUI::PlayAfterClear() {
    const TutorialTableData* row = _script.Active();
    if (row && row->BackPrevStep) {
        BackToPrevious();
        Play(_prevMsgUI, _prevMsgObj.Get());
    } else {
        Play(_saveUI, _saveObj.Get());
    }
}

void TutorialUI::BoardClosed() {
    if (_awaitsBoard && !ABoardHoldsTheTour()) {
        _awaitsBoard = false;
        PlayAfterClear();
    }
}

void TutorialUI::OnPlayTutorialCheck() {
    Object& target = QuestionTarget(Owner());
    MessageBoxUI::Instance->PushMessageBox(GameText("CheckTutorialPlay"), &target, "Tutorial_Start", std::nullopt,
                                           &target, "OnTutorialSkipSecondQuestion", std::nullopt);
}

void TutorialUI::OnTutorialSkipSecondQuestion() {
    Object& target = QuestionTarget(Owner());
    MessageBoxUI::Instance->PushMessageBox(GameText("CheckTutorialPlay2"), &target, "Tutorial_Skip", std::nullopt,
                                           &target, "Tutorial_Start", std::nullopt);
}

void TutorialUI::Tutorial_Start() {
    _isCheckTutorialPlay = true;
    Play();
}

void TutorialUI::Skip() {
    // A step may have stopped the game's time, and nothing would start it again.
    Hide();
    Instance = nullptr;
    Owner().Destroy();
}

void TutorialUI::Tutorial_Skip() {
    Hide();
    if (Network::Instance) {
        Network::Instance->_tutorial = TutorialScript::Skipped(Network::Instance->_tutorial);
    }
    SendQueued(C2S_TutorialSkip{});
    _script.Clear();
}

}  // namespace ff
