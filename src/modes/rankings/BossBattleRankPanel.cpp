/*
 * Stores each boss ranking reply, copies it to _listed while a battle manager exists, and rebuilds
 * the recycled list from that copy. Rows are filled by index through the bind callback. A row's
 * visit button asks for the player by nickname and passes the answer to the boss panel.
 */
#include "modes/rankings/BossBattleRankPanel.h"

#include "battle/manager/BattleManager.h"
#include "core/text/Texts.h"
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

void BossBattleRankSlot::SetInfo(size_t index, const BossBattleRankInfo& info) {
    _nickNameLabel->SetText(Format("Lv.{0} {1}", info.level, info.nickName));
    _arenaPointLabel->SetText(GameText("Rank_Point", FormatNumber(info.point, "#,##0")));
    // Has to be renewed each time the row is filled, or a reused row would ask for the player it
    // showed before.
    nickname = info.nickName;
    ShowPosition(*Sprite_HighRank, *_rankLabel, index);
}

void BossBattleRankSlot::OnVisitButtonClick() {
    AskToVisit(nickname, [](const S2C_OtherUserInfo& reply) {
        // Tested when the reply arrives, not when the button is pressed, because the panel may
        // have gone in between.
        if (BossBattlePanel::Instance) {
            BossBattlePanel::Instance->Recv_S2C_OtherUserInfo(reply);
        }
    });
}

void BossBattleRankPanel::OnCreated() {
    AddHandler(this, &BossBattleRankPanel::Recv_S2C_BossBattleRankList);
}

void BossBattleRankPanel::OnStarted() {
    RankUpdate();
}

void BossBattleRankPanel::Recv_S2C_BossBattleRankList(const S2C_BossBattleRankList& reply) {
    _bossBattleRankList = reply.bossBattleRankList;
    RankUpdate();
}

std::vector<BossBattleRankSlot*> BossBattleRankPanel::Slots() const {
    return _rankList->ShownSlots<BossBattleRankSlot>();
}

void BossBattleRankPanel::RankUpdate() {
    // Emptied first, so that no former entries stay listed when there is no battle manager.
    _listed.clear();
    if (BattleManager::Instance) {
        _listed = _bossBattleRankList;
    }
    _rankList->Rebuild({.count = [this] { return static_cast<int>(_listed.size()); },
                        .bind =
                            [this](Object& slot, int index) {
                                slot.Get<BossBattleRankSlot>()->SetInfo(static_cast<size_t>(index), _listed[index]);
                            }});
}

}  // namespace ff
