// The main lobby's stay gift: while the event runs, how long until the next gift for staying connected today, its
// icon, and a glow while a gift waits to be claimed. The account counts the seconds; this only shows them.
#pragma once

#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

class LobbyConnectionEvent final : public Component {
public:
    // It is the event's button, Obj_ConnectionEventButton, shown only while the event runs.
    void SetEventOn(bool on);
    // Called after each second connected.
    void UpdateConnectionEvetn();

private:
    void OnCreated() override;
    CALLBACK(OnConnectionEventButtonClick);

    FIELD(Object, Obj_ConnectionEventGetFx);
    FIELD(Object, Obj_ConnectionEventLabel);
    FIELD(Label, StaticLabel_ConnectionEventGet);
    FIELD(Label, StaticLabel_ConnectionEvent);
    FIELD(Sprite, Sprite_ConnectionRewardItem);
};

}  // namespace ff
