/*
 * Carries out what both season pages do with a reward reply, and closes a page in favour of the
 * heroes or another player's lobby.
 */
#include "modes/seasons/SeasonPage.h"

#include "core/dialogs/ResultText.h"
#include "lobby/LobbyUI.h"
#include "lobby/visit/OtherUserLobbyUI.h"

namespace ff {

void SeasonStanding::ShowRewardReply(bool paid, int16_t rewardCount, Button& rewardButton, RewardTexts texts) {
    if (!paid) {
        ShowGameText(texts.refused);
        return;
    }
    // Records the payment at once, without waiting for the next info reply. A refusal returns
    // earlier and leaves the flag and the button as they were.
    _getPreSeason = 1;
    rewardButton.SetEnabled(false);
    ShowGameText(texts.paid, rewardCount);
}

void LeaveForHeroes(Object& page) {
    page.SetActive(false);
    LobbyUI::Instance->OnHeroButtonClick();
}

void LeaveForVisit(Object& page, const S2C_OtherUserInfo& reply) {
    OtherUserLobbyUI::Visit(reply);
    page.SetActive(false);
}

}  // namespace ff
