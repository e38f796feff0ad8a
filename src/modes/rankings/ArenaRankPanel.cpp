#include "modes/rankings/ArenaRankPanel.h"

#include "battle/manager/BattleManager.h"
#include "core/data/Table.h"
#include "core/tables/HeroRows.h"
#include "core/text/Texts.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "modes/arena/ArenaPanel.h"
#include "modes/rankings/RankRows.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Season.h"

namespace ff {

REGISTER_COMPONENT(ArenaRankSlot);
REGISTER_COMPONENT(ArenaRankPanel);

void ArenaRankSlot::OnStarted() {
    StartRow(Owner(), *_visitButtonDragCamera, *StaticLabel_Visit,
             ArenaRankPanel::Instance ? ArenaRankPanel::Instance->Camera() : nullptr);
}

void ArenaRankSlot::OnVisitButtonClick() {
    AskToVisit(_nickNameLabel->Text(), [](const S2C_OtherUserInfo& reply) {
        if (ArenaPanel::Instance) {
            ArenaPanel::Instance->Recv_S2C_OtherUserInfo(reply);
        }
    });
}

void ArenaRankPanel::OnCreated() {
    AddHandler(this, &ArenaRankPanel::Recv_S2C_ArenaRankList);
}

// The rows are made before the list is first drawn, so that a player who never opens the arena does not keep them.
void ArenaRankPanel::OnStarted() {
    for (int i = 0; i < kRows; ++i) {
        Object* row = Instantiate(Res_ArenaRankSlot, &Owner());
        if (!row) {
            continue;
        }
        row->SetLocalPosition(RowPlace(kFirstRowY, kRowStep, static_cast<size_t>(i)));
        _slot.emplace_back(row->Get<ArenaRankSlot>());
    }
    RankUpdate();
}

void ArenaRankPanel::Recv_S2C_ArenaRankList(const S2C_ArenaRankList& reply) {
    _arenaRankList = reply.arenaRankList;
    RankUpdate();
}

void ArenaRankPanel::RankUpdate() {
    for (const Handle<ArenaRankSlot>& slot : _slot) {
        if (slot) {
            slot->Owner().SetActive(false);
        }
    }
    if (BattleManager::Instance && !_arenaRankList.empty()) {
        for (size_t i = 0; i < _arenaRankList.size() && i < _slot.size(); ++i) {
            if (!_slot[i]) {
                continue;
            }
            ArenaRankSlot& slot = *_slot[i];
            const ArenaRankInfo& info = _arenaRankList[i];
            slot.Owner().SetActive(true);
            slot._nickNameLabel->SetText(info.nickName);
            slot._arenaPointLabel->SetText(GameText("Rank_Point", FormatNumber(info.arenaPoint, "#,##0")));
            ShowPosition(*slot.Srptie_HighRank, *slot._rankLabel, i);
            // A hero that is missing leaves the picture that the row had.
            for (size_t k = 0; k < slot._cardSprite.size() && k < info.card.size(); ++k) {
                if (info.card[k] == kNoHeroRow) {
                    continue;
                }
                if (const RowPtr<Hero> row = Table<Hero>::GetProperty(info.card[k])) {
                    slot._cardSprite[k]->SetSpriteName(row->Icon);
                }
            }
        }
    }
    const Vec3 camera = _draggableCamera->LocalPosition();
    _draggableCamera->SetLocalPosition(Vec3(camera.x, kCameraY, 0.0f));
}

}  // namespace ff
