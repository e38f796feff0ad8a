#include "battle/hud/HPBarUI.h"

#include "battle/hud/BattleUI.h"
#include "battle/hud/Overhead.h"
#include "battle/unit/Character.h"
#include "core/data/Table.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

constexpr Vec3 kAboveFeet{0.0f, 2.0f, 0.0f};
// A boss is so tall that the usual height is that of its face.
constexpr Vec3 kAtBossFeet{0.0f, -0.3f, 0.0f};

}  // namespace

REGISTER_COMPONENT(HPBarUI);

void HPBarUI::OnCreated() {
    Owner().SetActive(false);
    _playerProgressBar->SetActive(false);
    _enemyProgressBar->SetActive(false);
}

void HPBarUI::OnStarted() {
    worldCam = Camera::Main();
    guiCam = Camera::ForLayer(Owner().Layer());
}

// A bar may be shown after the late updates, from an end-of-frame routine: it is placed at once, so that the frame
// drawn next does not show it where it stood when it was last hidden, or in the middle of the screen.
void HPBarUI::OnEnabled() {
    if (_owner) {
        PlaceOverOwner();
    }
}

void HPBarUI::SetCharacter(Character& charObj) {
    _owner = &charObj;
    const bool isEnemy = charObj.IsEnemy();
    _progressBar = isEnemy ? _enemyProgressBar : _playerProgressBar;
    _filledSpriteHp = isEnemy ? _filledSpriteHp_Enemy : _filledSpriteHp_Player;
    _filledSpriteAniHp = isEnemy ? _filledSpriteAniHp_Enemy : _filledSpriteAniHp_Player;
    _progressBar->SetActive(true);
    LevelLabelUpdate();
}

void HPBarUI::Show() {
    Owner().SetActive(true);
    _progressBar->SetActive(true);
}

void HPBarUI::LevelLabelUpdate() {
    _label->SetText(std::to_string(_owner->_level));
}

void HPBarUI::ExpUpdate() {
    Obj_Exp->SetActive(_owner->IsPlayer());
    if (const RowPtr<LevelData> row = Table<LevelData>::GetProperty(_owner->_level)) {
        Sprite_Exp->SetFill(static_cast<float>(_owner->_info->_exp) / static_cast<float>(row->CardExp));
    }
}

void HPBarUI::LateUpdate() {
    if (!_owner) {
        return;
    }
    if (!_owner->Owner().IsActiveSelf() && _owner->IsDead() && _lastHP != kNeverUpdated) {
        SetProgress(0.0f);
        Owner().Destroy();
        return;
    }
    if (PlaceOverOwner()) {
        SetProgress(_owner->HpRatio());
        _lastHP = _owner->_hp;
    }
}

bool HPBarUI::PlaceOverOwner() {
    if (Camera* main = Camera::Main()) {
        worldCam = main;
    }
    if (!guiCam) {
        guiCam = Camera::ForLayer(Owner().Layer());
    }
    if (!_owner->TopBone || !worldCam || !guiCam) {
        return false;
    }
    const Vec3 offset = _owner->BaseInfo()->IsBoss ? kAtBossFeet : kAboveFeet;
    PlaceOver(Owner(), _owner->Owner().Position() + offset, *worldCam, *guiCam);
    return true;
}

void HPBarUI::SetProgress(float val) {
    _filledSpriteHp->SetFill(val);
    _filledSpriteAniHp->SetFill(std::max(_filledSpriteHp->Fill(), _filledSpriteAniHp->Fill() - Time::Delta()));
    if (_owner->BaseInfo()->IsBoss && BattleUI::Instance) {
        BattleUI::Instance->_bossHP->SetFill(_filledSpriteAniHp->Fill());
    }
}

}  // namespace ff
