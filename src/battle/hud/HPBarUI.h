// The bar that follows a unit: its level, HP, experience and buff icons. Behind the HP fill, a trailing fill shows what
// the last hits took and drains away.
#pragma once

#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Sprite.h"

namespace ff {

class Camera;
class Character;

class HPBarUI final : public Component {
public:
    void SetCharacter(Character& charObj);
    void Show();
    void LevelLabelUpdate();
    void ExpUpdate();
    // Also drains the trailing fill by one frame's worth.
    void SetProgress(float val);
    // The player's or the enemy's bar, whichever is in use.
    Object& ProgressBar() const { return *_progressBar; }

    FIELD(Sprite, _bg);
    FIELD(LayoutTable, _buffIconTable);

private:
    static constexpr int kNeverUpdated = -1;

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void LateUpdate() override;
    // Moves the bar over its unit's head; false while there is no head or camera to go by.
    bool PlaceOverOwner();

    FIELD(Object, _playerProgressBar);
    FIELD(Sprite, _filledSpriteHp_Player);
    FIELD(Sprite, _filledSpriteAniHp_Player);
    FIELD(Object, _enemyProgressBar);
    FIELD(Sprite, _filledSpriteHp_Enemy);
    FIELD(Sprite, _filledSpriteAniHp_Enemy);
    FIELD(Label, _label);
    FIELD(Object, Obj_Exp);
    FIELD(Sprite, Sprite_Exp);

    Handle<Object> _progressBar;
    Handle<Sprite> _filledSpriteHp;
    Handle<Sprite> _filledSpriteAniHp;
    Handle<Character> _owner;
    Handle<Camera> worldCam;
    Handle<Camera> guiCam;
    int _lastHP = kNeverUpdated;
};

}  // namespace ff
