// A unit's share of the battle screen: its HP bar, numbers, labels and buff icons. A unit can do without all of it.
#include "battle/hud/BattleUI.h"
#include "battle/hud/DamageFont.h"
#include "battle/hud/HPBarUI.h"
#include "battle/unit/Character.h"
#include "battle/unit/DestroyTimer.h"
#include "battle/unit/UnitLabels.h"
#include "core/display/LinkObjects.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Sprite.h"

namespace ff {
namespace {

// The furthest a label may land from the bar's origin on each axis, in either direction.
constexpr float kLabelScatter = 30.0f;
constexpr float kApplyLabelDrop = 50.0f;
constexpr Color kHitFlash = Color::FromHex(0xFFFFFF, 0.7f);
constexpr Color kCriticalFlash = Color::FromHex(0xFFD24A, 0.85f);

// Null while there is no battle screen to draw on.
Object* BattleScreen() {
    // Both are required because the templates come from LinkObjects. A screen, and so an HP bar
    // made on it, therefore means that LinkObjects::Instance can be used, and the methods below
    // rely on that.
    return BattleUI::Instance && LinkObjects::Instance ? &BattleUI::Instance->Owner() : nullptr;
}

}  // namespace

void Character::CreateHpBar() {
    if (Object* screen = BattleScreen()) {
        // Without a screen the handle stays null, and the other methods take that as a unit
        // without a bar.
        _hpBarUI = InstantiateAs<HPBarUI>(LinkObjects::Instance->Res_HPBarUI, screen);
    }
    if (_hpBarUI) {
        _hpBarUI->SetCharacter(*this);
    }
}

void Character::SetCharacterVisible(bool flag) {
    // Hiding changes only the layer. The object stays active, so its action can go on unseen.
    Owner().SetLayerRecursively(LayerNamed(flag ? "Character" : "HideCharacter"));
    // A dead unit that is shown again stays without its bar until OnResurrected brings it back.
    if (flag && !IsDead()) {
        ShowHpBar();
    } else {
        HideHpBar();
    }
}

void Character::ShowHpBar() {
    if (_hpBarUI) {
        _hpBarUI->Owner().SetActive(true);
        _hpBarUI->_buffIconTable->Reposition();
    }
}

void Character::HideHpBar() {
    if (_hpBarUI) {
        _hpBarUI->Owner().SetActive(false);
    }
}

// The flash needs only a model, the labels need a bar to hang from. Critical and dodged are tested
// separately, so neither label rules out the other.
void Character::OnHit(bool critical, bool dodged) {
    if (Model* model = MeshObj->Get<Model>()) {
        model->Flash(critical ? kCriticalFlash : kHitFlash);
    }
    if (critical && _hpBarUI) {
        ShowHitLabel(LinkObjects::Instance->Res_CriticalLabelUI);
    }
    if (dodged && _hpBarUI) {
        ShowHitLabel(LinkObjects::Instance->Res_MissLabelUI);
    }
}

// The caller must have checked _hpBarUI, which is used here without a test.
void Character::ShowHitLabel(std::string_view layout) {
    if (Object* label = Instantiate(layout, &_hpBarUI->Owner())) {
        const float x = _labelScatter.Range(-kLabelScatter, kLabelScatter);
        const float y = _labelScatter.Range(-kLabelScatter, kLabelScatter);
        label->SetLocalPosition({x, y, 0.0f});
        // A killing blow hides the bar before the label's timer starts, and the label would wait for a resurrection.
        label->DestroyAfter(label->GetOrAdd<DestroyTimer>().Seconds());
    }
}

void Character::CreateDamageFont(int value, int attackCount) {
    Object* screen = BattleScreen();
    if (!screen) {
        return;
    }
    const LinkObjects& templates = *LinkObjects::Instance;
    Object& root = Object::Create("DamageFont", screen);
    // Values of 1 and more are green; zero and below are red.
    auto* number = InstantiateAs<DamageFont>(value >= 1 ? templates.DamageFont_Green : templates.DamageFont_Red, &root);
    if (!number) {
        // Without a number inside, the empty root would stay on the screen for good, as its timer
        // is added only further down.
        root.Destroy();
        return;
    }
    // The root takes over the lifetime set in the number's template, so that it does not outlast
    // the number.
    root.Add<DestroyTimer>().LengthFrame = number->Owner().GetOrAdd<DestroyTimer>().LengthFrame;
    // The sign is already told by the colour, so -120 is shown as 120. The lower bound keeps
    // std::abs defined: INT32_MIN has no positive counterpart in 32 bits, so it is raised by one
    // and comes out as 2147483647.
    number->SetDamage(root, *TopBone, std::abs(std::max(value, -INT32_MAX)), attackCount);
}

void Character::ShowApplyEffect(const Skill& skill) {
    if (skill.ApplyEffect.empty() || !_hpBarUI) {
        return;
    }
    if (auto* label = InstantiateAs<ApplyEffect>(LinkObjects::Instance->ApplyEffect, &_hpBarUI->ProgressBar())) {
        // Centred on the bar's background and below it: with a width of 200 the label sits at x
        // 100, y -50.
        label->Owner().SetLocalPosition({_hpBarUI->_bg->Width() / 2.0f, -kApplyLabelDrop, 0.0f});
        label->Show(skill.ApplyEffect);
    }
}

void Character::OnBuffAdded(const BuffInfo& buff) {
    // Comes before the test of the bar, so that the loop effect shows even without a battle
    // screen.
    StartBuffLoop(*buff.skill);
    if (!_hpBarUI) {
        return;
    }
    LayoutTable& icons = *_hpBarUI->_buffIconTable;
    if (auto* icon = InstantiateAs<BuffIcon>(LinkObjects::Instance->Res_BuffIcon, &icons.Owner())) {
        icon->SetBuffIcon(buff);
        // Keyed by serial and not by skill, so that two buffs of the same skill have separate
        // icons and each can go by itself.
        _buffIconList[buff.serial] = icon;
    }
    icons.Reposition();
}

void Character::OnBuffRemoved(const BuffInfo& buff) {
    StopBuffLoop(*buff.skill);
    // extract() drops the entry and hands it over in one step. It is empty when no icon was made,
    // and the handle in it is null when the icon is already gone. A living icon sits in the bar's
    // table, so the bar needs no test of its own.
    if (const auto icon = _buffIconList.extract(buff.serial); icon && icon.mapped()) {
        icon.mapped()->Owner().Destroy();
        _hpBarUI->_buffIconTable->Reposition();
    }
}

void Character::OnResurrected() {
    ShowHpBar();
    CharacterAddEffect(EffectID::kHit_Rebirth, true);
    if (Obj_Exhaustion) {
        Obj_Exhaustion->SetActive(true);
    }
}

// SetProgress calls this after ResetStats, so the label and the effect appear with the new stats
// in place.
void Character::LevelUp() {
    if (_hpBarUI) {
        _hpBarUI->LevelLabelUpdate();
        Instantiate(LinkObjects::Instance->Res_LevelUpUI, &_hpBarUI->Owner());
    }
    CharacterAddEffect(EffectID::kLevelUp, true);
}

}  // namespace ff
