#include "modes/rankings/RankRows.h"

#include <array>

#include "core/account/UserInfo.h"
#include "core/text/Texts.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

constexpr std::array<std::string_view, 3> kTrophies = {"trophy_1st", "trophy_2st", "trophy_3st"};

}  // namespace

void ShowPosition(Sprite& trophy, Label& rank, size_t index) {
    const bool isTop = index < kTrophies.size();
    trophy.Owner().SetActive(isTop);
    rank.Owner().SetActive(!isTop);
    if (isTop) {
        trophy.SetSpriteName(kTrophies[index]);
    } else {
        rank.SetText(GameText("Rank_Position", index + 1));
    }
}

void StartRow(Object& row, DragForwarder& visitButton, Label& visitLabel, DragCamera* camera) {
    if (DragForwarder* own = row.Get<DragForwarder>()) {
        own->SetCamera(camera);
    }
    visitButton.SetCamera(camera);
    visitLabel.SetText(GameText("StaticLabel_Visit"));
}

void AskToVisit(const std::string& nickname, void (*land)(const S2C_OtherUserInfo&)) {
    // The request may wait behind the ranking's own, and the player may go elsewhere meanwhile: a lobby opened then
    // would lie over that other page, out of step with where the back key leads.
    const std::optional<LobbyPage> asked = CurrentPage();
    UserInfo::Instance->Send_C2S_OtherUserInfoFromNickname(
        [asked, land](const S2C_OtherUserInfo& reply) {
            if (CurrentPage() == asked) {
                land(reply);
            }
        },
        nickname);
}

}  // namespace ff
