// Turns soul stones into a hero. The new balance and the hero arrive in messages of their own.
#pragma once

#include "engine/scene/Component.h"

namespace ff {

struct S2C_SoulStoneGetHero;

class SoulStoneInven : public Single<SoulStoneInven> {
public:
    // Takes the ID of a SoulStoneData row.
    void Send_C2S_SoulStoneGetHero(int tableID);

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_S2C_SoulStoneGetHero(const S2C_SoulStoneGetHero& reply);
};

}  // namespace ff
