/*
 * Places one stage button on the map by comparing its stage index with the number of stages
 * cleared so far.
 */
#include "lobby/adventure/AdvButton.h"

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/tables/StageRows.h"
#include "engine/text/Format.h"

namespace ff {
namespace {

constexpr int kBossLookCount = 6;

}  // namespace

REGISTER_COMPONENT(AdvButton);

void AdvButton::SetStage(int missionPage, int buttonNumber) {
    StageLabel->SetText(Format("{0}-{1}", missionPage + 1, buttonNumber + 1));

    // The index counts from 0, so the cleared count is also the index of the next stage to clear.
    // With nine stages a page and 11 cleared, page 1 button 1 (index 10) is cleared, button 2 (11)
    // is next and button 3 (12) is locked.
    const int index = missionPage * kStagesPerPage + buttonNumber;
    const int nextToClear = UserInfo::Instance->_missionClearIndex;
    const bool isOpen = index <= nextToClear && index < Table<AdventureData>::Count();
    const bool isCleared = isOpen && index < nextToClear;
    ThisButton->SetEnabled(isOpen);
    LockObj->SetActive(!isOpen);
    ClearObj->SetActive(isCleared);
    NeedClearSpotObj->SetActive(isOpen && !isCleared);
    FirstClearItemButton->SetActive(!isCleared);

    // The background alone marks a boss.
    BossObj->SetActive(false);
    if (buttonNumber == kStagesPerPage - 1) {
        // The looks repeat every six pages: page 7 draws boss_01 again.
        BG->SetSpriteName(Format("boss_0{0}", missionPage % kBossLookCount));
    }
}

}  // namespace ff
