// The arena's season ranking, the first fifty of each ranking reply: the position or a trophy, the player's name and
// points, the five heroes of that player's arena team, and a button to visit that player. Only the rows in view have
// objects, so a full ranking costs no more than a short one.
#pragma once

#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/ModeRecords.h"
#include "screens/lists/RecycledHeroList.h"

namespace ff {

struct S2C_ArenaRankList;

class ArenaRankSlot : public Component {
public:
    // `index` counts from 0.
    void SetInfo(size_t index, const ArenaRankInfo& info);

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
    static constexpr size_t kRows = 50;
    // In an entry's heroes.
    static constexpr int32_t kNoHeroRow = -1;

    void Recv_S2C_ArenaRankList(const S2C_ArenaRankList& reply);
    // Lists the last reply from its top.
    void RankUpdate();

    // The entries that the list shows: none while no battle manager is there to tell the heroes.
    const std::vector<ArenaRankInfo>& Listed() const { return _listed; }
    // The rows in view, in list order: row k shows entry List().StartSlot() + k.
    std::vector<ArenaRankSlot*> Slots() const;
    const RecycledHeroList& List() const { return *_rankList; }
    DragCamera* Camera() const { return _rankList ? _rankList->GetCamera() : nullptr; }

private:
    void OnCreated() override;
    void OnStarted() override;

    FIELD(RecycledHeroList, _rankList);

    std::vector<ArenaRankInfo> _arenaRankList;
    std::vector<ArenaRankInfo> _listed;
};

}  // namespace ff
