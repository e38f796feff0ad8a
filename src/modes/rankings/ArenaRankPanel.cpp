/*
 * Turns each arena ranking reply into a recycled list of rows. The handler stores the whole reply,
 * RankUpdate copies the part to be shown into _listed, and the list's count and bind callbacks
 * read that copy. Since row objects are reused, SetInfo has to overwrite everything that depends
 * on the entry.
 */
#include "modes/rankings/ArenaRankPanel.h"

#include <algorithm>

#include "battle/manager/BattleManager.h"
#include "core/data/Table.h"
#include "core/tables/HeroRows.h"
#include "core/text/Texts.h"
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

void ArenaRankSlot::SetInfo(size_t index, const ArenaRankInfo& info) {
    _nickNameLabel->SetText(info.nickName);
    _arenaPointLabel->SetText(GameText("Rank_Point", FormatNumber(info.arenaPoint, "#,##0")));
    ShowPosition(*Srptie_HighRank, *_rankLabel, index);
    // An empty place of the team shows no picture, rather than whatever hero the row showed before.
    for (size_t k = 0; k < _cardSprite.size(); ++k) {
        // A place is empty if the entry has fewer heroes than the row has pictures, or if it holds
        // kNoHeroRow. The size is tested first, so the index is valid when the entry is read.
        const RowPtr<Hero> row = k < info.card.size() && info.card[k] != ArenaRankPanel::kNoHeroRow
                                     ? Table<Hero>::GetProperty(info.card[k])
                                     : nullptr;
        _cardSprite[k]->SetSpriteName(row ? row->Icon : "");
    }
}

void ArenaRankSlot::OnVisitButtonClick() {
    // The name is read back from the label, which must therefore hold the bare nickname and
    // nothing else.
    AskToVisit(_nickNameLabel->Text(), [](const S2C_OtherUserInfo& reply) {
        if (ArenaPanel::Instance) {
            ArenaPanel::Instance->Recv_S2C_OtherUserInfo(reply);
        }
    });
}

void ArenaRankPanel::OnCreated() {
    AddHandler(this, &ArenaRankPanel::Recv_S2C_ArenaRankList);
}

void ArenaRankPanel::OnStarted() {
    // Lists whatever a reply has stored since creation; with none yet, the list is built empty.
    RankUpdate();
}

void ArenaRankPanel::Recv_S2C_ArenaRankList(const S2C_ArenaRankList& reply) {
    _arenaRankList = reply.arenaRankList;
    RankUpdate();
}

std::vector<ArenaRankSlot*> ArenaRankPanel::Slots() const {
    return _rankList->ShownSlots<ArenaRankSlot>();
}

void ArenaRankPanel::RankUpdate() {
    _listed.clear();
    // Without a battle manager the list is rebuilt empty, but the reply stays stored for a later
    // update.
    if (BattleManager::Instance) {
        // A reply of 73 entries lists the first 50, and one of 12 lists all 12.
        const size_t count = std::min(_arenaRankList.size(), kRows);
        _listed.assign(_arenaRankList.begin(), _arenaRankList.begin() + static_cast<std::ptrdiff_t>(count));
    }
    _rankList->Rebuild({.count = [this] { return static_cast<int>(_listed.size()); },
                        .bind =
                            [this](Object& slot, int index) {
                                slot.Get<ArenaRankSlot>()->SetInfo(static_cast<size_t>(index), _listed[index]);
                            }});
}

}  // namespace ff
