// The bar that follows a unit: its level, HP, experience and buff icons.
#pragma once

#include "engine/scene/Members.h"

namespace ff {

class Character;
class LayoutTable;
class Sprite;

class HPBarUI final : public Component {
public:
    void SetCharacter(Character& charObj);
    void LevelLabelUpdate();
    void ExpUpdate();
    // The player's or the enemy's bar, whichever is in use.
    Object& ProgressBar() const;

    Handle<Sprite> _bg;
    Handle<LayoutTable> _buffIconTable;
};

}  // namespace ff
