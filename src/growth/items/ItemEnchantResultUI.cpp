/*
 * Turns the target and the materials chosen on the enchant page into a run of enchant requests,
 * then draws a summary cell for each material. Show() copies the chosen items into the attempt
 * list and gives the sequence pointers into that list, with callbacks that read the target, send
 * one step and draw the summary. Frame time from Update() and the server's replies drive the
 * sequence, and it decides when the callbacks run. The target is found again by its inventory slot
 * at each use, so the level and points are those the inventory holds at that moment.
 */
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
    // The attempt's own value is the default. For a target with a main option it gives way to the
    // worth worked out from both grades.
    _enchantPoint = attempt._enchantPoint;
    // Kept for later, because the outcome methods are not given the target and word an accessory's
    // result differently. A null target counts as no accessory.
    _isAccessory = target && target->Type == ItemType::eIT_Accessory;
    // This rate depends on the two grades alone, so it can be shown before the outcome is known.
    // An accessory's rate depends on the level at the attempt and is filled in by the outcome
    // methods.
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

// Here curEnchant is the level reached. For 5 the line reads "4->5", and an accessory's rate is
// looked up for 4, the level at which the attempt was made.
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

// Here curEnchant is the level before the attempt, unlike in SetEnchantSuccess. The points matter
// to the non-accessory branch alone.
void ItemEnchantResultIconUI::SetEnchantFail(int curEnchant, int enchnatPoint, int gold) {
    ShowResult(true);
    _label_EnchantRate->Owner().SetActive(true);
    _staticLabel_EnchantSuccess->Owner().SetActive(false);
    _staticLabel_EnchantPoint->Owner().SetActive(true);
    _label_EnchantPointResult->Owner().SetActive(true);
    // The level is left out and the gathered points are shown instead, such as "35/100" for 35.
    // The rate keeps the text that SetInfo gave it.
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
    // The caption of the points line doubles as the failure text, so every path that shows this
    // label has to set its text again.
    _staticLabel_EnchantPoint->SetText(GameText("ItemEnchantResultUI_Fail"));
    _label_EnchantResult->Owner().SetActive(true);
    // At level 2 below the penalty level the line reads "2->2". If 2 is at or above the penalty
    // level it reads "2->1".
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
    // The reason is a text key, not finished text, and is looked up only when one is given.
    _label_EnchantPointResult->SetText(reason.empty() ? "" : GameText(reason));
    ShowGold(0);
}

// The lines are laid out once the gold, which every state writes last, is known.
void ItemEnchantResultIconUI::ShowGold(int gold) {
    _label_EnchantGoldResult->SetText(Format("{0} {1}", Thousands(gold), GameText("Gold")));
    // Hidden lines take no room, so callers must have switched their lines on or off before they
    // write the gold.
    _enchantResult->Reposition();
}

void ItemEnchantResultIconUI::ShowResult(bool shown) {
    _enchantResult->Owner().SetActive(shown);
}

// The rate is already a percentage, not a fraction: 12.5 becomes "12.5%".
void ItemEnchantResultIconUI::ShowRate(float rate) {
    _label_EnchantRate->SetText(Format("{0:F1}%", rate));
}

// --- The sequence

void ItemEnchantResultUI::OnCreated() {
    AddHandler(this, &ItemEnchantResultUI::Recv_S2C_ItemEnchant_Recv);
}

// Finds the target by slot and not by uid, so the result is whatever record the inventory holds in
// that slot now.
ItemInfoPtr ItemEnchantResultUI::Target() const {
    return CardInven::Instance->GetItemInfoFromSlot(DestItemSlotIdx);
}

void ItemEnchantResultUI::Show() {
    Screen::Show();
    _enchantInfoList.clear();

    const ItemEnchantUI& page = *ItemEnchantUI::Instance;
    const ItemInfoPtr& target = page.Target().Info;
    // The slot is what Target() goes by for the whole run, with -1 for no target. The level is
    // noted because the summary needs the starting one after the target has changed.
    DestItemSlotIdx = target ? target->slot : -1;
    _startEnchant = target ? target->enchant : 0;
    // Stops at the first empty cell, which relies on the page having closed up its materials. A
    // gap would leave out those behind it.
    for (const Handle<ItemIconUI>& cell : page.Materials()) {
        if (!cell->Info) {
            break;
        }
        _enchantInfoList.emplace_back().SetInfo(*cell->Info);
    }
    std::vector<EnchantStep*> steps;
    // The pointers are taken only once the list is complete, since a growing vector may move its
    // elements and leave earlier pointers dangling. The list must not change size while the
    // sequence uses them.
    for (ItemEnchantResultInfo& attempt : _enchantInfoList) {
        steps.push_back(&attempt);
    }
    _sequence.Begin(std::move(steps),
                    {.target = [this] { return TargetState(); },
                     .send =
                         [this](size_t step) {
                             // Steps were pushed in list order, so the step number is also the
                             // index of the attempt.
                             ItemEnchantResultInfo& attempt = _enchantInfoList[step];
                             // Noted before the request goes out, because the answer may change
                             // the level and a failure is shown from the level at the start.
                             attempt.SetEnchantStart(Target()->enchant);
                             Log::Debug(" ehcnat item : dest slot [{}] src slot[{}]", DestItemSlotIdx,
                                        attempt.Info()->slot);
                             SetEnchantItemIcon();
                             SetEnchantSrcItemIcon(step);
                             SendQueued<C2S_ItemEnchant>(DestItemSlotIdx, attempt.Info()->slot);
                         },
                     .summary = [this] { ShowResultUI(); }},
                    {_playUI.Get(), _resultUI.Get(), _label_CurrentEnchant.Get(), _label_CurEnchantPoint.Get(),
                     _sprite_EnchantPointGage.Get(), Obj_EnchantSuccess.Get(), Obj_EnchantFail.Get()});
    SetEnchantItemIcon();
}

// Gives nothing when the item is gone from its slot or has no table row, and otherwise a fresh
// reading of price, level and points.
std::optional<EnchantSequence::Target> ItemEnchantResultUI::TargetState() const {
    const ItemInfoPtr target = Target();
    const RowPtr<ItemData> row = target ? Table<ItemData>::GetProperty(target->tableID) : nullptr;
    if (!row) {
        return std::nullopt;
    }
    const int maxLevel = MaxItemEnchant(row->Type);
    // The price belongs to the current level, so it can differ from step to step. A maximum of 0
    // or less means no cap: with 10, level 10 is at the top and level 9 is not, while with 0 no
    // level is.
    return EnchantSequence::Target{.gold = EnchantGold(row->Grade, target->enchant),
                                   .enchant = target->enchant,
                                   .points = target->enchantPoint,
                                   .atTheTop = maxLevel > 0 && target->enchant >= maxLevel};
}

void ItemEnchantResultUI::Recv_S2C_ItemEnchant_Recv(const S2C_ItemEnchant& reply) {
    // Any other result code gives false twice, which sets a refused request apart from an attempt
    // that was made and failed.
    _sequence.Answer(reply.result == eItemEnchantSuccess, reply.result == eItemEnchantFail);
}

void ItemEnchantResultUI::Update() {
    _sequence.Update(Time::Delta());
}

void ItemEnchantResultUI::SetEnchantItemIcon() {
    if (const ItemInfoPtr target = Target()) {
        _playEnchantItemSlot->SetInfo(target);
    }
}

void ItemEnchantResultUI::SetEnchantSrcItemIcon(size_t step) {
    _playEnchantSrcItemSlot->SetInfo(_enchantInfoList[step].Info());
}

void ItemEnchantResultUI::ShowResultUI() {
    const ItemInfoPtr target = Target();
    if (target) {
        _enchantItemSlot->SetInfo(target);
    }
    const RowPtr<ItemData> targetRow = target ? Table<ItemData>::GetProperty(target->tableID) : nullptr;
    // Has to run on a cell before its outcome is drawn, as the outcome methods read the accessory
    // flag that SetInfo stores.
    const auto bind = [&targetRow](ItemEnchantResultIconUI& cell, const ItemEnchantResultInfo& step) {
        cell.SetInfo(step, targetRow);
    };
    const int64_t total = FillSummary(
        _slots, _enchantInfoList, !target, [](ItemEnchantResultIconUI& cell) { cell.SetEmpty(); }, bind,
        [](ItemEnchantResultIconUI& cell, const ItemEnchantResultInfo& step) {
            // A success passes the level reached and a failure the level at the start, which is
            // how each method reads its first argument.
            if (step._isSuccess) {
                cell.SetEnchantSuccess(step._successEnchant, step._gold);
            } else {
                cell.SetEnchantFail(step._enchantStart, step._destEnchantPoint, step._gold);
            }
        });
    _label_TotalUseGold->SetText(GameText("PriceGold", Thousands(total)));
    _label_PrevEnchant->SetText(Format("+{0}", _startEnchant));
    // Without a target the level falls back to the starting one, so the summary reads, for
    // example, "+4" and "+4".
    _label_ChangeEnchant->SetText(Format("+{0}", target ? target->enchant : _startEnchant));
    _label_EnchantPoint->SetText(Format("{0}/100", target ? target->enchantPoint : 0));
    // OnClose reopens the enchant page, whose Show() takes its target from here. Handing over the
    // current record lets the player go on with the same item at its new level.
    if (target && ItemInvenUI::Instance) {
        ItemInvenUI::Instance->_enchantDestItemInfo = target;
    }
}

void ItemEnchantResultUI::OnClose() {
    Hide();
    if (ItemEnchantUI::Instance) {
        ItemEnchantUI::Instance->Show();
    }
    // The enchant page hid this panel when the run was started, so it is brought back here.
    UserInfoUI::Instance->Show();
}

}  // namespace ff
