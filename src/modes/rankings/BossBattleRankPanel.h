// The world boss's season ranking: one row for each entry of the last ranking reply, made anew with every reply, with
// the position or a trophy, the player's level and name, the damage points, and a button to visit that player.
#pragma once

#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/ModeRecords.h"

namespace ff {

struct S2C_BossBattleRankList;

class BossBattleRankSlot : public Component {
public:
    CALLBACK(OnVisitButtonClick);

    FIELD(Label, _nickNameLabel);
    FIELD(Label, _arenaPointLabel);
    FIELD(Label, _rankLabel);
    FIELD(DragForwarder, _visitButtonDragCamera);
    FIELD(Label, StaticLabel_Visit);
    FIELD(Sprite, Sprite_HighRank);

    // Whom the visit asks for; the label also shows the level.
    std::string nickname;

private:
    void OnStarted() override;
};

class BossBattleRankPanel final : public Single<BossBattleRankPanel> {
public:
    static constexpr float kCameraY = 4927.0f;
    static constexpr float kFirstRowY = 82.0f;
    static constexpr float kRowStep = 82.0f;

    void Recv_S2C_BossBattleRankList(const S2C_BossBattleRankList& reply);
    void RankUpdate();

    const std::vector<Handle<BossBattleRankSlot>>& Slots() const { return _slot; }
    DragCamera* Camera() const { return _draggableCamera.Get(); }

private:
    void OnCreated() override;
    void DestroyRows();

    FIELD(DragCamera, _draggableCamera);
    PROPERTY(std::string, Res_BossBattleRankSlot, "BossBattleRankSlot");

    std::vector<Handle<BossBattleRankSlot>> _slot;
    std::vector<BossBattleRankInfo> _bossBattleRankList;
};

}  // namespace ff
