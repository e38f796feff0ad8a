// The ways out of a battle: giving up, cancelling the repetition, and the return to the lobby.
#include "battle/hud/BattleUI.h"
#include "battle/manager/BattleManager.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/loading/LoadingUI.h"
#include "core/text/Texts.h"
#include "core/time/TimeManager.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "lobby/UserInfoUI.h"
#include "net/PacketManager.h"
#include "net/protocol/messages/Season.h"
#include "screens/battle/AutoRepeat.h"
#include "screens/battle/BattleKinds.h"
#include "screens/battle/BattleSignals.h"

namespace ff {
namespace {

constexpr std::string_view kGiveUpCallback = "SendBattleStop";

bool IsResultShown() {
    const Object* result = Service<BattleSignals>().resultScreen;
    return result && result->IsActiveInHierarchy();
}

}  // namespace

void BattleUI::Update() {
    // There is only one box, so any other message takes the question's place.
    if (_hasStoppedTime && !IsAskingToGiveUp()) {
        BattleStopCancel();
    }
    if (!Service<Input>().WasReleased(Key::kBack)) {
        return;
    }
    // Other boxes are left alone: closing the offer to resend would strand the battle's outcome.
    if (MessageBoxUI::Instance->IsShown()) {
        WithdrawQuestion();
    } else {
        OnCloseButtonClick();
    }
}

void BattleUI::OnCloseButtonClick() {
    if (IsResultShown()) {
        return;
    }
    MessageBoxUI::Instance->PushMessageBox(GameText("BattleUI_GiveUp_Message"), &Owner(), kGiveUpCallback,
                                           GameText("BattleUI_GiveUp_Button"), &Owner(), "BattleStopCancel",
                                           GameText("BattleUI_Cancle_Button"));
    TimeManager::Stop();
    _hasStoppedTime = true;
}

bool BattleUI::IsAskingToGiveUp() const {
    const MessageBoxUI* box = MessageBoxUI::Instance;
    return box && box->IsAsking(kGiveUpCallback);
}

void BattleUI::WithdrawQuestion() {
    if (IsAskingToGiveUp()) {
        MessageBoxUI::Instance->Hide();
        BattleStopCancel();
    }
}

void BattleUI::BattleStopCancel() {
    TimeManager::Resume();
    _hasStoppedTime = false;
}

void BattleUI::SendBattleStop() {
    BattleStopCancel();
    OnAutoCancelButton();

    using enum BattleKind::Outcome;
    BattleManager& battle = *BattleManager::Instance;
    const BattleKind& kind = KindOf(battle._battleType);
    const bool reportsLoss = kind.outcome == kArena || kind.outcome == kWorldBoss;
    // A reported battle's result is on its way, and stays as it is. A boss's outcome that the server has answered with
    // nothing but a ping never gets its result, so leaving is all that is left.
    if (reportsLoss && battle.IsOutcomeSent()) {
        if (kind.outcome == kWorldBoss && !PacketManager::Instance->IsWaitPacketType(C2S_BossBattleEnd::kType)) {
            Hide();
        }
        return;
    }
    battle.ChangeBattleState(BattleManager::BattleState::kNone);
    if (kind.outcome == kArena) {
        battle.Send_ArenaBattleFail();
    } else if (kind.outcome == kWorldBoss) {
        battle.Send_C2S_BossBattleEnd();
    } else if (kind.IsStarted()) {
        // A result may have opened behind the question.
        Service<BattleSignals>().hideResult.Emit();
        Hide();
    }
}

void BattleUI::OnAutoCancelButton() {
    Service<AutoRepeat>().StopAll();
    Service<BattleSignals>().autoRepeatCanceled.Emit();
    Obj_AutoCancelButtonInPlay->SetActive(false);
}

void BattleUI::OnChattingButtonClick() {
    if (UserInfoUI::Instance) {
        UserInfoUI::Instance->OnChattingButtonClick();
    }
}

void BattleUI::Hide() {
    WithdrawQuestion();
    TimeManager::OffAwakeHeroSkill();
    _skillSlotPanel->ClearReservation();
    _skillSlotPanel->HideUseSkillSlot();

    BattleManager& battle = *BattleManager::Instance;
    battle.ChangeBattleState(BattleManager::BattleState::kNone);
    TimeManager::SetDefaultTimeScale(1.0f);
    TimeManager::SetAnimationTimeScale(1.0f);

    Owner().SetActive(false);
    LoadingUI::Instance->LoadSecene(LoadingUI::kLOBBY_SCENE(), KindOf(battle._battleType).returnTo);
    Obj_BossPowerUp->SetActive(false);
}

}  // namespace ff
