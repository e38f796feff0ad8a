#include "growth/items/ItemEnchantResultUI.h"

#include <algorithm>

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/inventory/CardInven.h"
#include "core/tables/EnchantRules.h"
#include "core/text/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "growth/items/ItemEnchantUI.h"
#include "growth/items/ItemInvenUI.h"
#include "lobby/UserInfoUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Item.h"
#include "screens/items/ItemRules.h"

namespace ff {

REGISTER_COMPONENT(ItemEnchantResultIconUI);
REGISTER_COMPONENT(ItemEnchantResultUI);

// --- A summary cell

void ItemEnchantResultIconUI::SetInfo(const ItemEnchantResultInfo& attempt, const RowPtr<ItemData>& target) {
    _iconUI->SetInfo(attempt.Info());
    _enchantPoint = attempt._enchantPoint;
    _isAccessory = target && target->Type == ItemType::eIT_Accessory;
    if (target && HasMainOption(target->Type) && attempt._itemData) {
        const EnchantWorth worth = MaterialWorth(target->Grade, attempt._itemData->Grade);
        _enchantPoint = worth.points;
        ShowRate(worth.ratePercent);
    }
}

void ItemEnchantResultIconUI::SetEmpty() {
    _iconUI->SetEmpty();
    _label_EnchantRate->Owner().SetActive(false);
    ShowResult(false);
}

void ItemEnchantResultIconUI::SetEnchantSuccess(int curEnchant, int gold) {
    ShowResult(true);
    _staticLabel_EnchantSuccess->Owner().SetActive(true);
    _label_EnchantResult->Owner().SetActive(true);
    _staticLabel_EnchantPoint->Owner().SetActive(false);
    _label_EnchantPointResult->Owner().SetActive(false);
    _label_EnchantResult->SetText(Format("{0}->{1}", curEnchant - 1, curEnchant));
    ShowGold(gold);
    _label_EnchantRate->Owner().SetActive(true);
    if (_isAccessory) {
        ShowRate(AccessoryRatePercent(curEnchant - 1));
    }
}

void ItemEnchantResultIconUI::SetEnchantFail(int curEnchant, int enchnatPoint, int gold) {
    ShowResult(true);
    _label_EnchantRate->Owner().SetActive(true);
    _staticLabel_EnchantSuccess->Owner().SetActive(false);
    _staticLabel_EnchantPoint->Owner().SetActive(true);
    _label_EnchantPointResult->Owner().SetActive(true);
    if (!_isAccessory) {
        _label_EnchantResult->Owner().SetActive(false);
        _staticLabel_EnchantPoint->SetText(GameText("staticLabel_EnchantPoint"));
        _label_EnchantPointResult->SetText(Format("{0}/100", enchnatPoint));
        ShowGold(gold);
        return;
    }
    // From the penalty level up a failure costs a level.
    const bool drops = curEnchant >= ItemInfoEnum::kAccessoryEnchantPenaltyLevel;
    // Its line would stand empty.
    _label_EnchantPointResult->SetText("");
    _label_EnchantPointResult->Owner().SetActive(false);
    _staticLabel_EnchantPoint->SetText(GameText("ItemEnchantResultUI_Fail"));
    _label_EnchantResult->Owner().SetActive(true);
    _label_EnchantResult->SetText(Format("{0}->{1}", curEnchant, drops ? curEnchant - 1 : curEnchant));
    ShowRate(AccessoryRatePercent(curEnchant));
    ShowGold(gold);
}

void ItemEnchantResultIconUI::NotUsed(std::string_view reason) {
    ShowResult(true);
    _staticLabel_EnchantSuccess->Owner().SetActive(false);
    _label_EnchantResult->Owner().SetActive(false);
    _staticLabel_EnchantPoint->Owner().SetActive(true);
    _label_EnchantPointResult->Owner().SetActive(!reason.empty());
    _staticLabel_EnchantPoint->SetText(GameText("NotUse"));
    _label_EnchantPointResult->SetText(reason.empty() ? "" : GameText(reason));
    ShowGold(0);
}

// The lines are laid out once the gold, which every state writes last, is known.
void ItemEnchantResultIconUI::ShowGold(int gold) {
    _label_EnchantGoldResult->SetText(Format("{0} {1}", Thousands(gold), GameText("Gold")));
    _enchantResult->Reposition();
}

void ItemEnchantResultIconUI::ShowResult(bool shown) {
    _enchantResult->Owner().SetActive(shown);
}

void ItemEnchantResultIconUI::ShowRate(float rate) {
    _label_EnchantRate->SetText(Format("{0:F1}%", rate));
}

// --- The sequence

void ItemEnchantResultUI::OnCreated() {
    AddHandler(this, &ItemEnchantResultUI::Recv_S2C_ItemEnchant_Recv);
}

ItemInfoPtr ItemEnchantResultUI::Target() const {
    return CardInven::Instance->GetItemInfoFromSlot(DestItemSlotIdx);
}

void ItemEnchantResultUI::Show() {
    Screen::Show();
    _enchantInfoList.clear();
    _resultUI->SetActive(false);
    _playUI->SetActive(true);
    _isPlayAnimation = false;
    _awaitingReply = false;

    const ItemEnchantUI& page = *ItemEnchantUI::Instance;
    const ItemInfoPtr& target = page.Target().Info;
    DestItemSlotIdx = target ? target->slot : -1;
    _startEnchant = target ? target->enchant : 0;
    _label_CurrentEnchant->SetText(Format("{0}", _startEnchant));
    ShowPoints(target ? target->enchantPoint : 0);
    for (const Handle<ItemIconUI>& cell : page.Materials()) {
        if (!cell->Info) {
            break;
        }
        _enchantInfoList.emplace_back().SetInfo(*cell->Info);
    }
    _enchantSendIdx = 0;
    Send_C2S_ItemEnchant();
    SetEnchantItemIcon();
    Obj_EnchantSuccess->SetActive(false);
    Obj_EnchantFail->SetActive(false);
}

void ItemEnchantResultUI::ShowPoints(int points) {
    _showEnchantPoint = points;
    _label_CurEnchantPoint->SetText(Format("{0}/100", points));
    _sprite_EnchantPointGage->SetFill(static_cast<float>(points) / kFullEnchantPoints);
}

// The target may be gone, taken by another device or lost with a new list: then nothing more is sent.
void ItemEnchantResultUI::Send_C2S_ItemEnchant() {
    const ItemInfoPtr target = Target();
    const RowPtr<ItemData> row = target ? Table<ItemData>::GetProperty(target->tableID) : nullptr;
    if (!row || _enchantSendIdx >= _enchantInfoList.size()) {
        ShowResultUI();
        return;
    }
    ItemEnchantResultInfo& attempt = _enchantInfoList[_enchantSendIdx];
    const int gold = EnchantGold(row->Grade, target->enchant);
    attempt.SetGold(gold);
    if (UserInfo::Instance->_gold < gold) {
        for (size_t index = _enchantSendIdx; index < _enchantInfoList.size(); ++index) {
            _enchantInfoList[index].SetNotEnoughGold();
        }
        ShowResultUI();
        return;
    }
    const int maxLevel = MaxItemEnchant(row->Type);
    if (maxLevel > 0 && target->enchant >= maxLevel) {
        ShowResultUI();
        return;
    }
    attempt.SetEnchantStart(target->enchant);
    Log::Debug(" ehcnat item : dest slot [{}] src slot[{}]", DestItemSlotIdx, attempt.Info()->slot);
    SetEnchantItemIcon();
    SetEnchantSrcItemIcon();
    _awaitingReply = true;
    SendQueued<C2S_ItemEnchant>(DestItemSlotIdx, attempt.Info()->slot);
    Obj_EnchantSuccess->SetActive(false);
    Obj_EnchantFail->SetActive(false);
}

void ItemEnchantResultUI::Recv_S2C_ItemEnchant_Recv(const S2C_ItemEnchant& reply) {
    if (!_awaitingReply || _enchantSendIdx >= _enchantInfoList.size()) {
        return;
    }
    _awaitingReply = false;
    Obj_EnchantFail->SetActive(reply.result == eItemEnchantFail);
    Obj_EnchantSuccess->SetActive(reply.result == eItemEnchantSuccess);
    // The material was sent and is spent either way; with the target gone its last known level and points stand in.
    ItemEnchantResultInfo& attempt = _enchantInfoList[_enchantSendIdx];
    const bool success = reply.result == eItemEnchantSuccess;
    if (const ItemInfoPtr target = Target()) {
        attempt.SetSuccess(success, target->enchantPoint, target->enchant);
    } else {
        const int level = attempt._enchantStart + (success ? 1 : 0);
        attempt.SetSuccess(success, static_cast<uint8_t>(_showEnchantPoint), static_cast<uint8_t>(level));
    }
    _isPlayAnimation = true;
    _playAnimationTime = 0.0f;
    _showStartEnchantPoint = _showEnchantPoint;
}

void ItemEnchantResultUI::Update() {
    if (!_isPlayAnimation) {
        return;
    }
    if (_playAnimationTime < kPlayAnimationTime) {
        const ItemEnchantResultInfo& attempt = _enchantInfoList[_enchantSendIdx];
        const ItemInfoPtr target = Target();
        const int end = attempt._isSuccess ? kFullEnchantPoints : (target ? target->enchantPoint : _showEnchantPoint);
        const float fraction = std::clamp(_playAnimationTime / kPlayAnimationTime, 0.0f, 1.0f);
        const int shown = static_cast<int>(_showStartEnchantPoint + (end - _showStartEnchantPoint) * fraction);
        _label_CurEnchantPoint->SetText(Format("{0}/100", shown));
        _sprite_EnchantPointGage->SetFill(static_cast<float>(shown) / kFullEnchantPoints);
    } else {
        FinishGauge();
    }
    _playAnimationTime += Time::Delta();
}

void ItemEnchantResultUI::FinishGauge() {
    _isPlayAnimation = false;
    ++_enchantSendIdx;
    if (_enchantSendIdx < _enchantInfoList.size()) {
        Send_C2S_ItemEnchant();
    } else {
        ShowResultUI();
    }
    if (const ItemInfoPtr target = Target()) {
        _label_CurrentEnchant->SetText(Format("{0}", target->enchant));
        ShowPoints(target->enchantPoint);
    }
}

void ItemEnchantResultUI::SetEnchantItemIcon() {
    if (const ItemInfoPtr target = Target()) {
        _playEnchantItemSlot->SetInfo(target);
    }
}

void ItemEnchantResultUI::SetEnchantSrcItemIcon() {
    if (_enchantSendIdx < _enchantInfoList.size()) {
        _playEnchantSrcItemSlot->SetInfo(_enchantInfoList[_enchantSendIdx].Info());
    }
}

// Also without a target, so that the screen can always be closed.
void ItemEnchantResultUI::ShowResultUI() {
    _awaitingReply = false;
    _isPlayAnimation = false;
    _playUI->SetActive(false);
    _resultUI->SetActive(true);
    const ItemInfoPtr target = Target();
    if (target) {
        _enchantItemSlot->SetInfo(target);
    }
    const RowPtr<ItemData> targetRow = target ? Table<ItemData>::GetProperty(target->tableID) : nullptr;
    int64_t total = 0;
    for (size_t index = 0; index < _slots.size(); ++index) {
        ItemEnchantResultIconUI& cell = *_slots[index];
        if (index >= _enchantInfoList.size()) {
            cell.SetEmpty();
            continue;
        }
        const ItemEnchantResultInfo& attempt = _enchantInfoList[index];
        cell.SetInfo(attempt, targetRow);
        if (attempt._isEnchantTry) {
            total += attempt._gold;
            if (attempt._isSuccess) {
                cell.SetEnchantSuccess(attempt._successEnchant, attempt._gold);
            } else {
                cell.SetEnchantFail(attempt._enchantStart, attempt._destEnchantPoint, attempt._gold);
            }
        } else if (attempt._isNotEnoughGold) {
            cell.NoEnchantNotEnoughGold();
        } else if (!target) {
            cell.NoEnchantTargetGone();
        } else {
            cell.NoEnchantMaxEnchant();
        }
    }
    _label_TotalUseGold->SetText(GameText("PriceGold", Thousands(total)));
    _label_PrevEnchant->SetText(Format("+{0}", _startEnchant));
    _label_ChangeEnchant->SetText(Format("+{0}", target ? target->enchant : _startEnchant));
    _label_EnchantPoint->SetText(Format("{0}/100", target ? target->enchantPoint : 0));
    if (target && ItemInvenUI::Instance) {
        ItemInvenUI::Instance->_enchantDestItemInfo = target;
    }
}

void ItemEnchantResultUI::OnClose() {
    Hide();
    if (ItemEnchantUI::Instance) {
        ItemEnchantUI::Instance->Show();
    }
    UserInfoUI::Instance->Show();
}

}  // namespace ff
