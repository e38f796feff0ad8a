// Keeps the UI scene's three layers alive while the lobby and battle scenes come and go beneath them.
#pragma once

#include "core/util/Instances.h"
#include "engine/scene/Members.h"

namespace ff {

class UIManager final : public FirstOfKind<UIManager> {
public:
    static void ShowLoginUI();
    static void HideLoginUI();

    FIELD(Object, ScreenLayer);
    FIELD(Object, PopupLayer);
    FIELD(Object, MessageBoxLayer);
    bool _bLoaded = false;

private:
    void OnCreated() override;
};

}  // namespace ff
