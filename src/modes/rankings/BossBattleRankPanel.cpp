#include "modes/rankings/BossBattleRankPanel.h"

#include "battle/manager/BattleManager.h"
#include "core/text/Texts.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "modes/boss/BossBattlePanel.h"
#include "modes/rankings/RankRows.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Season.h"

namespace ff {

REGISTER_COMPONENT(BossBattleRankSlot);
REGISTER_COMPONENT(BossBattleRankPanel);

void BossBattleRankSlot::OnStarted() {
    StartRow(Owner(), *_visitButtonDragCamera, *StaticLabel_Visit,
             BossBattleRankPanel::Instance ? BossBattleRankPanel::Instance->Camera() : nullptr);
}

void BossBattleRankSlot::OnVisitButtonClick() {
    AskToVisit(nickname, [](const S2C_OtherUserInfo& reply) {
        if (BossBattlePanel::Instance) {
            BossBattlePanel::Instance->Recv_S2C_OtherUserInfo(reply);
        }
    });
}

void BossBattleRankPanel::OnCreated() {
    AddHandler(this, &BossBattleRankPanel::Recv_S2C_BossBattleRankList);
}

void BossBattleRankPanel::Recv_S2C_BossBattleRankList(const S2C_BossBattleRankList& reply) {
    _bossBattleRankList = reply.bossBattleRankList;
    RankUpdate();
}

void BossBattleRankPanel::DestroyRows() {
    for (const Handle<BossBattleRankSlot>& slot : _slot) {
        if (slot) {
            slot->Owner().Destroy();
        }
    }
    _slot.clear();
}

void BossBattleRankPanel::RankUpdate() {
    DestroyRows();
    if (BattleManager::Instance && !_bossBattleRankList.empty()) {
        for (size_t i = 0; i < _bossBattleRankList.size(); ++i) {
            BossBattleRankSlot* slot = InstantiateAs<BossBattleRankSlot>(Res_BossBattleRankSlot, &Owner());
            _slot.emplace_back(slot);
            if (!slot) {
                continue;
            }
            const BossBattleRankInfo& info = _bossBattleRankList[i];
            slot->Owner().SetActive(true);
            slot->_nickNameLabel->SetText(Format("Lv.{0} {1}", info.level, info.nickName));
            slot->_arenaPointLabel->SetText(GameText("Rank_Point", FormatNumber(info.point, "#,##0")));
            slot->nickname = info.nickName;
            slot->Owner().SetLocalPosition(RowPlace(kFirstRowY, kRowStep, i));
            ShowPosition(*slot->Sprite_HighRank, *slot->_rankLabel, i);
        }
    }
    const Vec3 camera = _draggableCamera->LocalPosition();
    _draggableCamera->SetLocalPosition(Vec3(camera.x, kCameraY, 0.0f));
}

}  // namespace ff
