// The main lobby's festival box: how many the player has, what they may hold, and opening one.
#pragma once

#include "engine/scene/Members.h"
#include "engine/ui/Label.h"

namespace ff {

struct S2C_HalloweenBoxInfo;
struct S2C_HalloweenBoxOpen;

class LobbyEventBox final : public Component {
private:
    void OnCreated() override;
    CALLBACK(OnChristmasSocksButtonClick);
    CALLBACK(OnChristmasSocksInfoButtonClick);
    CALLBACK(Send_C2S_HalloweenBoxOpen);
    // The pumpkin season's look of the same box. The gold opening has no question of its own; a scene may offer it.
    CALLBACK(OnHalloweenButtonClick);
    CALLBACK(OnHalloweenInfoButtonClick);
    CALLBACK(Send_C2S_HalloweenBoxOpen_Gold);
    void Recv_S2C_HalloweenBoxInfo(const S2C_HalloweenBoxInfo& reply);
    void Recv_S2C_HalloweenBoxOpen(const S2C_HalloweenBoxOpen& reply);

    FIELD(Label, Label_HalloweenBoxLabel);
};

}  // namespace ff
