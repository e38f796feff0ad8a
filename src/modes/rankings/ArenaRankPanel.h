// The arena's season ranking, as fifty rows made once and refilled from each ranking reply: the position or a trophy,
// the player's name and points, the five heroes of that player's arena team, and a button to visit that player.
#pragma once

#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/ModeRecords.h"

namespace ff {

struct S2C_ArenaRankList;

class ArenaRankSlot : public Component {
public:
    CALLBACK(OnVisitButtonClick);

    FIELD(Label, _nickNameLabel);
    FIELD(Label, _arenaPointLabel);
    FIELD(Label, _rankLabel);
    FIELDS(Sprite, _cardSprite);
    FIELD(DragForwarder, _visitButtonDragCamera);
    FIELD(Label, StaticLabel_Visit);
    FIELD(Sprite, Srptie_HighRank);

private:
    void OnStarted() override;
};

class ArenaRankPanel final : public Single<ArenaRankPanel> {
public:
    static constexpr int kRows = 50;
    static constexpr float kCameraY = 13.0f;
    static constexpr float kFirstRowY = 162.0f;
    static constexpr float kRowStep = 85.0f;
    // In an entry's heroes.
    static constexpr int32_t kNoHeroRow = -1;

    void Recv_S2C_ArenaRankList(const S2C_ArenaRankList& reply);
    void RankUpdate();

    const std::vector<Handle<ArenaRankSlot>>& Slots() const { return _slot; }
    DragCamera* Camera() const { return _draggableCamera.Get(); }

private:
    void OnCreated() override;
    void OnStarted() override;

    FIELD(DragCamera, _draggableCamera);
    PROPERTY(std::string, Res_ArenaRankSlot, "ArenaRankSlot");

    std::vector<Handle<ArenaRankSlot>> _slot;
    std::vector<ArenaRankInfo> _arenaRankList;
};

}  // namespace ff
