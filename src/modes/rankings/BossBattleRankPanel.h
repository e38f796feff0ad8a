// The world boss's season ranking, every entry of the last ranking reply: the position or a trophy, the player's level
// and name, the damage points, and a button to visit that player. Only the rows in view have objects, so a full
// ranking costs no more than a short one.
#pragma once

#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/ModeRecords.h"
#include "screens/lists/RecycledHeroList.h"

namespace ff {

struct S2C_BossBattleRankList;

class BossBattleRankSlot : public Component {
public:
    // `index` counts from 0.
    void SetInfo(size_t index, const BossBattleRankInfo& info);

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
    void Recv_S2C_BossBattleRankList(const S2C_BossBattleRankList& reply);
    // Lists the last reply from its top.
    void RankUpdate();

    // The entries that the list shows: none while no battle manager is there.
    const std::vector<BossBattleRankInfo>& Listed() const { return _listed; }
    // The rows in view, in list order: row k shows entry List().StartSlot() + k.
    std::vector<BossBattleRankSlot*> Slots() const;
    const RecycledHeroList& List() const { return *_rankList; }
    DragCamera* Camera() const { return _rankList ? _rankList->GetCamera() : nullptr; }

private:
    void OnCreated() override;
    void OnStarted() override;

    FIELD(RecycledHeroList, _rankList);

    std::vector<BossBattleRankInfo> _bossBattleRankList;
    std::vector<BossBattleRankInfo> _listed;
};

}  // namespace ff
