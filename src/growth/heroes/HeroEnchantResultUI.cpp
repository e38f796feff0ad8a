/*
 * Runs a series of enhance tries on one hero and sums them up. Show copies the materials out of
 * the enhance page into _enchantInfoList and hands the sequence pointers to them, with callbacks
 * to read the target, send a try and show the summary. From then on the sequence sets the pace:
 * Update feeds it time, and each server reply feeds it an answer. The target is kept as a slot
 * number, not as a record, so each look-up gives what the inventory holds at that moment.
 */
#include "growth/heroes/HeroEnchantResultUI.h"

#include <algorithm>

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/display/UICharacter.h"
#include "core/inventory/CardInven.h"
#include "core/tables/EnchantRules.h"
#include "core/text/Texts.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "growth/heroes/HeroEnchantUI.h"
#include "lobby/UserInfoUI.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"

namespace ff {

REGISTER_COMPONENT(HeroEnchantResultUI);

void HeroEnchantResultUI::OnCreated() {
    AddHandler(this, &HeroEnchantResultUI::Recv_S2C_EnchantCard);
}

// Falls back to the first hero, like every look-up by slot; null only for an empty box.
CardInfoPtr HeroEnchantResultUI::Target() const {
    return CardInven::Instance->GetCardInfo(DestHeroSlotIdx);
}

void HeroEnchantResultUI::Show() {
    Screen::Show();
    _enchantInfoList.clear();

    const HeroEnchantUI& page = *HeroEnchantUI::Instance;
    const CardInfoPtr& target = page.Target();
    // The slot and the starting level are noted before any try goes out: the callbacks find the
    // target by the slot, and the summary needs the level from before the first success.
    DestHeroSlotIdx = target ? target->_slot : -1;
    _startEnchant = target ? target->_enchant : 0;
    // The page keeps its filled cells in front, so the first empty one ends the list.
    for (const Handle<HeroEnchantSrcSlotUI>& cell : page.Materials()) {
        if (cell->IsEmpty()) {
            break;
        }
        _enchantInfoList.emplace_back().SetCardInfo(*cell->Info());
    }
    // The pointers are gathered in a second loop, once the list is complete, because a growing
    // vector may move its elements. For the same reason the list must not grow or shrink while the
    // sequence uses them.
    std::vector<EnchantStep*> steps;
    for (EnchantInfo& attempt : _enchantInfoList) {
        steps.push_back(&attempt);
    }
    // The first try goes out from here, through Send_C2S_EnchantCard, so the list and the target's
    // slot have to be set already.
    _sequence.Begin(std::move(steps),
                    {.target = [this] { return TargetState(); },
                     .send = [this](size_t step) { Send_C2S_EnchantCard(step); },
                     .summary = [this] { ShowResultUI(); }},
                    {_playUI.Get(), _resultUI.Get(), _label_CurrentEnchant.Get(), _label_EnchantPoint.Get(),
                     _sprite_EnchantPointGage.Get(), Obj_EnchantSuccess.Get(), Obj_EnchantFail.Get()});
    CreateEnchantHeroCharacter();
}

// The material's model comes up as its try goes out.
void HeroEnchantResultUI::Send_C2S_EnchantCard(size_t attempt) {
    CreateSrcHeroCharacter(attempt);
    SendQueued<C2S_EnchantCard>(DestHeroSlotIdx, _enchantInfoList[attempt].Info()->_slot);
}

std::optional<EnchantSequence::Target> HeroEnchantResultUI::TargetState() const {
    const CardInfoPtr target = Target();
    const RowPtr<Hero> row = target ? Table<Hero>::GetProperty(target->_baseUID) : nullptr;
    if (!row) {
        return std::nullopt;
    }
    // Price and level come from the current record: once a success has taken the hero from +3 to
    // +4, the next try is priced for +4. Without a hero or its row there is no state at all, which
    // is how the sequence learns that the target is gone.
    return EnchantSequence::Target{.gold = HeroEnchantUI::GetEnchantGold(row->Grade, target->_enchant),
                                   .enchant = target->_enchant,
                                   .points = target->_enchantPoint,
                                   .atTheTop = target->_enchant >= CardInfoEnum::eMaxEnchant};
}

void HeroEnchantResultUI::Recv_S2C_EnchantCard(const S2C_EnchantCard& reply) {
    // Success and failure are passed as two flags because a reply can be neither; any other result
    // code gives false for both.
    _sequence.Answer(reply.enchantResult == eEnchantSuccess, reply.enchantResult == eEnchantFail);
}

void HeroEnchantResultUI::Update() {
    _sequence.Update(Time::Delta());
}

void HeroEnchantResultUI::ShowResultUI() {
    const CardInfoPtr target = Target();
    _enchantHeroSlot->SetHeroInfo(target);
    _enchantHeroSlot->ButtonToggleDisable();
    const int64_t total = FillSummary(
        _slots, _enchantInfoList, !target, [](HeroEnchantSrcSlotUI& cell) { cell.SetEmptyHero(); },
        [](HeroEnchantSrcSlotUI& cell, const EnchantInfo& step) { cell.SetEnchantSrcHeroInfo(step.Info()); },
        [](HeroEnchantSrcSlotUI& cell, const EnchantInfo& step) {
            // The level shown is the one reached by this try, and the 0 fills a parameter that the
            // cell does not use.
            if (step._isSuccess) {
                cell.SetEnchantSuccess(step._successEnchant, 0, step._gold);
            } else {
                cell.SetEnchantFail(step._destEnchantPoint, step._gold);
            }
        });
    _label_TotalUseGold->SetText(GameText("PriceGold", Thousands(total)));
    _label_EnchantBefore->SetText(Format("+{0}", _startEnchant));
    // If the target is gone, the starting level stands on both sides, so the summary reads as no
    // change, for example +3 and +3.
    _label_EnchantAfter->SetText(Format("+{0}", target ? target->_enchant : _startEnchant));
    _label_ResultEnchantPoint->SetText(Format("{0}/100", target ? target->_enchantPoint : 0));
    if (target && HeroInfoUI::Instance) {
        HeroInfoUI::Instance->SetInfo(target);
    }
}

void HeroEnchantResultUI::Hide() {
    // The material models were only hidden during play, one for each try that had a model; here
    // they are destroyed together. A handle may already be empty, hence the test.
    for (const Handle<Object>& model : _sourceHeroList) {
        if (model) {
            model->Destroy();
        }
    }
    _sourceHeroList.clear();
    Screen::Hide();
}

void HeroEnchantResultUI::OnClose() {
    Hide();
    // Showing the page again lists the materials afresh, without those that were spent.
    if (HeroEnchantUI::Instance) {
        HeroEnchantUI::Instance->Show();
    }
    UserInfoUI::Instance->Show();
}

// A hero whose model is missing is shown without one.
void HeroEnchantResultUI::CreateEnchantHeroCharacter() {
    // Hide leaves the target's model standing, so the one from the last showing is removed here
    // before a new one is made.
    if (_enchantHeroObj) {
        _enchantHeroObj->Destroy();
    }
    const CardInfoPtr target = Target();
    const RowPtr<Hero> row = target ? Table<Hero>::GetProperty(target->_baseUID) : nullptr;
    if (UICharacter* model = row ? UICharacter::Create(row->Res, _destHeroDummy.Get()) : nullptr) {
        model->SetParticleScale(kModelEffectScale);
        _enchantHeroObj = &model->Owner();
    }
}

void HeroEnchantResultUI::CreateSrcHeroCharacter(size_t step) {
    // The earlier materials are hidden first, so that one model at a time stands on the right. The
    // new one joins the list, through which Hide later destroys it.
    SourceHeroObjHide();
    const RowPtr<Hero>& row = _enchantInfoList[step]._heroInfo;
    if (UICharacter* model = row ? UICharacter::Create(row->Res, _srcHeroDummy.Get()) : nullptr) {
        model->SetParticleScale(kModelEffectScale);
        _sourceHeroList.emplace_back(&model->Owner());
    }
}

void HeroEnchantResultUI::SourceHeroObjHide() {
    for (const Handle<Object>& model : _sourceHeroList) {
        if (model) {
            model->SetActive(false);
        }
    }
}

}  // namespace ff
