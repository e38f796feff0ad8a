/*
 * Keeps the client's copies of the two stage lists and sends each request under the wait
 * indicator, which the matching reply handler takes down. Giving up a stage or collecting its gold
 * leads to a fresh request for the player's own list, and that list opens the panel if
 * _bShowMyDMList is set. Instance() also registers the reply handlers with the current packet
 * manager, so callers should go through it rather than fetch the service themselves.
 */
#include "modes/owned/DMManager.h"

#include <algorithm>

#include "core/dialogs/Indicators.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/platform/PlatformHelper.h"
#include "core/util/CardLook.h"
#include "engine/scene/Services.h"
#include "engine/text/ColorTags.h"
#include "modes/BattleResultPanel.h"
#include "modes/owned/MyDMPanel.h"
#include "net/Requests.h"
#include "net/protocol/messages/OwnedStage.h"

namespace ff {
namespace {

constexpr std::string_view kNoOwnerKorean = "주인 없음";
constexpr std::string_view kNoOwner = "No owner.";

// The refusals whose box closes the result panel with its OK.
constexpr ResultText kClosingRefusals[] = {
    {eDM_NoneUser, "str_eDM_NoneUser"},
    {eDM_NotEnoughRuby, "str_eDM_NotEnoughRuby"},
    {eDM_NotPartyFull, "str_eDM_NotPartyFull"},
    {eDM_SameUser, "str_eDM_SameUser"},
    {eDM_AlreadyInDMCard, "str_eDM_AlreadyInDMCard"},
    {eDM_NotGrade, "str_eDM_NotGrade"},
};

// Recv_S2C_DMListInfo puts one of these two texts in place of an empty name, and the text is then
// the only mark of a stage that nobody holds.
bool HasHolder(const std::string& name) {
    return name != kNoOwnerKorean && name != kNoOwner;
}

template <Message M>
void SendUnderIndicator(const M& message) {
    WaitUI::SetShown(true);
    Send(message);
}

}  // namespace

DMManager& DMManager::Instance() {
    DMManager& manager = Service<DMManager>();
    manager.TakeReplies();
    return manager;
}

// A restart of the game brings a new packet manager, which has to hear of the replies again.
void DMManager::TakeReplies() {
    // Leaves early if there is no packet manager yet, in which case the next Instance() call tries
    // again, or if this one already has the handlers, which keeps them from being added twice.
    if (!PacketManager::Instance || _takesRepliesFrom.Get() == PacketManager::Instance.Get()) {
        return;
    }
    _takesRepliesFrom = PacketManager::Instance;
    AddHandler(this, &DMManager::Recv_S2C_DMListInfo);
    AddHandler(this, &DMManager::Recv_S2C_DMStart);
    AddHandler(this, &DMManager::Recv_S2C_MyDMList);
    AddHandler(this, &DMManager::Recv_S2C_DMOut);
    AddHandler(this, &DMManager::Recv_S2C_DMGetGold);
}

// Strips the tags from the entries but not from the argument, so callers must pass a plain name.
// This keeps the count right while the list is only partly coloured: a holder of three stages gets
// 3 at each of them.
int DMManager::GetUserCount(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(
        _dmList, [name](const DMListInfoData& entry) { return StripColorTags(entry.name) == name; }));
}

void DMManager::Send_C2S_DMListInfo() {
    SendUnderIndicator(C2S_DMListInfo{});
}

void DMManager::Send_C2S_DMStart(int missionUID) {
    // The message carries the ID in 16 bits, so it must not exceed 32767.
    SendUnderIndicator(C2S_DMStart{static_cast<int16_t>(missionUID)});
}

void DMManager::Send_C2S_MyDMList() {
    _bShowMyDMList = true;
    SendUnderIndicator(C2S_MyDMList{});
}

void DMManager::Send_C2S_DMOut(int missionUID) {
    SendUnderIndicator(C2S_DMOut{static_cast<int16_t>(missionUID)});
}

void DMManager::Send_C2S_DMGetGold(int missionUID) {
    SendUnderIndicator(C2S_DMGetGold{static_cast<int16_t>(missionUID)});
}

void DMManager::Recv_S2C_DMListInfo(const S2C_DMListInfo& reply) {
    WaitUI::SetShown(false);
    _dmList = reply.dmListInfoData;
    // The placeholders go in before any counting, so that the second pass can recognise unheld
    // stages and leave them uncoloured.
    for (DMListInfoData& entry : _dmList) {
        if (entry.name.empty()) {
            entry.name = PlatformHelper::IsKoreaVersion() ? kNoOwnerKorean : kNoOwner;
        }
    }
    // A coloured name still counts as its holder's, so each is coloured by the holder's whole count.
    for (DMListInfoData& entry : _dmList) {
        if (!HasHolder(entry.name)) {
            continue;
        }
        const std::string name = StripColorTags(entry.name);
        if (const int count = GetUserCount(name); count > 0) {
            // The colour goes in front of the stripped name, so it replaces the tags the name came
            // with instead of adding to them.
            entry.name = CardColor::GetDMNameColor(count) + name;
        }
    }
}

void DMManager::Recv_S2C_DMStart(const S2C_DMStart& reply) {
    WaitUI::SetShown(false);
    if (reply.result == eDM_AlreadyPlayDM) {
        ShowGameText("str_eDM_AlreadyPlayDM");
        return;
    }
    // A result that is not in the table opens no box.
    for (const auto& [result, key] : kClosingRefusals) {
        if (reply.result == result) {
            Object* panel = BattleResultPanel::Instance ? &BattleResultPanel::Instance->Owner() : nullptr;
            MessageBoxUI::Instance->PushMessageBox(GameText(key), panel, "OnCloseButtonClick");
        }
    }
}

void DMManager::Recv_S2C_MyDMList(const S2C_MyDMList& reply) {
    WaitUI::SetShown(false);
    _myDMList = reply.dmLIst;
    // The flag is cleared only when the panel exists to be opened; until then it stays set for a
    // later list.
    if (MyDMPanel::Instance && _bShowMyDMList) {
        _bShowMyDMList = false;
        MyDMPanel::Instance->Show();
    }
}

void DMManager::Recv_S2C_DMOut(const S2C_DMOut&) {
    // Must come before the new request, which raises the indicator again; the other way round, the
    // second wait would be hidden.
    WaitUI::SetShown(false);
    Send_C2S_MyDMList();
}

void DMManager::Recv_S2C_DMGetGold(const S2C_DMGetGold& reply) {
    WaitUI::SetShown(false);
    Send_C2S_MyDMList();
    // A refusal says nothing: the list that follows shows what the stage holds.
    if (reply.result == kDMGetGoldSuccess) {
        ShowGameText("str_dmGetGoldOk");
    }
}

}  // namespace ff
