/*
 * Runs the guild search page and its two lists: the found guilds, drawn by a recycled list over
 * _found, and the player's waiting join requests, built as one object per guild. Show sends the
 * search and brings the waiting list up to date; the replies then fill the rows. Rows send their
 * own join and cancel requests by guild uid. After a join that has to wait, or a cancel, the page
 * fetches the waiting list again instead of editing its rows, so those rows follow the server's
 * list.
 */
#include "social/guild/GuildSearchUI.h"

#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "engine/scene/Templates.h"
#include "net/Requests.h"
#include "net/protocol/messages/Guild.h"
#include "social/guild/GuildMemberSlotUI.h"
#include "social/guild/GuildRules.h"
#include "social/guild/GuildUI.h"

namespace ff {
namespace {

constexpr Vec3 kWaitJoinListStart{15900.0f, -229.0f, 0.0f};

// Success and waiting are handled apart in Recv_S2C_GuildJoin, so this table holds just the
// refusals.
constexpr ResultText kJoinRefusals[] = {
    {kGuildJoin_NotFoundGuild, "GuildSearchUI_NotFindGuild_Message"},
    {kGuildJoin_FullMember, "GuildSearchUI_MaxMemberGuild_Message"},
    {kGuildJoin_MaxWaitUse, "GuildSearchUI_MaxWaitingGuild_Message"},
    {kGuildJoin_AlreadyJoinWait, "GuildSearchUI_AlreadyRequestGuild_Message"},
    {kGuildJoin_MaxRequest, "GuildSearchUI_MacJoinRequest_Message"},
};

// Replaces all rows with new objects under the table's object, one per guild in list order. The
// slot type needs a SetInfo that takes a guild and a drag camera.
template <class Slot>
void BuildRows(std::vector<Handle<Slot>>& rows, const std::vector<GuildSearchInfo>& list, const std::string& slotName,
               LayoutTable& table, DragCamera& camera, Vec3 start) {
    DestroyRows(rows);
    for (const GuildSearchInfo& info : list) {
        Slot* slot = InstantiateAs<Slot>(slotName, &table.Owner());
        if (!slot) {
            // A slot that cannot be made ends the build, so rows may be shorter than list but
            // holds no empty handle from here.
            break;
        }
        slot->SetInfo(info, camera);
        rows.emplace_back(slot);
    }
    // Stopped before it is moved, so that motion left over from a drag does not carry the list
    // away from its start.
    camera.Stop();
    camera.SetLocalPosition(start);
}

}  // namespace

REGISTER_COMPONENT(SearchGuildSlotUI);
REGISTER_COMPONENT(GuildWaitJoinSlot);
REGISTER_COMPONENT(GuildSearchUI);

void GuildSearchRow::SetInfo(const GuildSearchInfo& info, DragCamera& draggableCamera) {
    _info = info;
    Label_GuildLevel->SetText(Format("Lv.{0}", info.level));
    Label_GuildName->SetText(info.name);
    Label_GuildMasterName->SetText(info.guildMasterNickname);
    Sprite_GuildMark->SetSpriteName(GuildMarkSprite(info.mark));
    ForwardDrags(Owner(), draggableCamera);
}

void GuildSearchRow::OnDetailInfoButtonClick() {
    SendQueued<C2S_OtherGuildInfo>(_info.uid);
}

// This hides the base method and does not override it: a call through a GuildSearchRow would fill
// the labels but leave the join button as it was. Without a guild window the button is hidden.
void SearchGuildSlotUI::SetInfo(const GuildSearchInfo& info, DragCamera& draggableCamera) {
    GuildSearchRow::SetInfo(info, draggableCamera);
    Button_Join->SetActive(GuildUI::Instance && !GuildUI::Instance->IsGuildMember);
}

void SearchGuildSlotUI::OnJoinButtonClick() {
    SendQueued<C2S_GuildJoin>(_info.uid);
}

void GuildWaitJoinSlot::OnJoinCancelButtonClick() {
    SendQueued<C2S_GuildJoinCancel>(_info.uid);
}

void GuildSearchUI::OnCreated() {
    AddHandler(this, &GuildSearchUI::Recv_S2C_GuildSearch);
    AddHandler(this, &GuildSearchUI::Recv_S2C_GuildJoin);
    AddHandler(this, &GuildSearchUI::Recv_S2C_GuildJoinRequestList);
    AddHandler(this, &GuildSearchUI::Recv_S2C_GuildJoinCancel);
}

void GuildSearchUI::OnStarted() {
    // Stands until the first request list arrives and sets the real count.
    Label_JoinRequestListCount->SetText(GameText("GuildSearchUI_WaitingGuildNumber", 0));
    Input_SearchGuild->SetPlaceholder(GameText("GuildSearchUI_SearchPlaceholder"));
}

void GuildSearchUI::Show() {
    Screen::Show();
    // Empties the rows of the last visit, so that they do not show while the new search is under
    // way.
    SearchListUpdate({});
    SendQueued<C2S_GuildSearch>(std::string());
    if (GuildUI::Instance && GuildUI::Instance->IsGuildMember) {
        // Joining a guild withdrew the player's other requests, so the rows of an earlier list would show requests
        // that no longer wait.
        RequestWaitListUpdate({});
    } else {
        Send_C2S_GuildJoinRequestList();
    }
}

void GuildSearchUI::OnRefleshButtonClick() {
    SendQueued<C2S_GuildSearch>(std::string());
}

void GuildSearchUI::OnInputSearchSubmit() {
    if (!Input_SearchGuild->Value().empty()) {
        SendQueued<C2S_GuildSearch>(Input_SearchGuild->Value());
    }
}

void GuildSearchUI::Send_C2S_GuildJoinRequestList() {
    SendQueued<C2S_GuildJoinRequestList>();
}

void GuildSearchUI::Recv_S2C_GuildSearch(const S2C_GuildSearch& reply) {
    // Here the found list is left as it is, so the rows of an earlier search stay beside the
    // message.
    if (reply.result == kGuildSearch_NotFoundGuild) {
        ShowGameText("GuildSearchUI_GuildNotExist_Message");
    } else if (reply.result == kGuildSearch_Success) {
        SearchListUpdate(reply.searchList);
    }
}

std::vector<SearchGuildSlotUI*> GuildSearchUI::SearchSlots() const {
    return _searchList->ShownSlots<SearchGuildSlotUI>();
}

// The list starts again at the top.
void GuildSearchUI::SearchListUpdate(const std::vector<GuildSearchInfo>& list) {
    // Copied first, and the list is built over the member rather than the argument: rows are bound
    // as they come into view, when the reply may be long gone.
    _found = list;
    _searchList->Rebuild<SearchGuildSlotUI>(_found, [this](SearchGuildSlotUI& slot, const GuildSearchInfo& info) {
        slot.SetInfo(info, *_searchList->GetCamera());
    });
}

void GuildSearchUI::RequestWaitListUpdate(const std::vector<GuildSearchInfo>& list) {
    BuildRows(_waitJoinSlotList, list, Res_WaitJoinGuildSlot, *Table_WaitJoinList, *_waitJoinDraggableCaemra,
              kWaitJoinListStart);
    // Counts the rows that were built, not the guilds in the reply.
    Label_JoinRequestListCount->SetText(GameText("GuildSearchUI_WaitingGuildNumber", _waitJoinSlotList.size()));
    StartRoutine(RepositionNow());
}

Routine GuildSearchUI::RepositionNow() {
    // Puts the layout off until the end of the frame, when the rows have all been replaced.
    co_await EndOfFrame();
    Table_WaitJoinList->Reposition();
}

void GuildSearchUI::Recv_S2C_GuildJoin(const S2C_GuildJoin& reply) {
    if (reply.result == kGuildJoin_Success) {
        Hide();
        // The box gets the window's object and the method's name as text, so renaming
        // Send_C2S_GuildInfo means changing that string as well. Without a guild window the object
        // is null.
        Object* window = GuildUI::Instance ? &GuildUI::Instance->Owner() : nullptr;
        MessageBoxUI::Instance->PushMessageBox(GameText("GuildSearchUI_JoinGuild_Message"), window,
                                               "Send_C2S_GuildInfo");
    } else if (reply.result == kGuildJoin_Wait) {
        ShowGameText("GuildSearchUI_CompleteGuildJoinApplication_Message");
        // The new request belongs in the waiting list, which is fetched whole.
        Send_C2S_GuildJoinRequestList();
    } else {
        ShowResultText(kJoinRefusals, reply.result);
    }
}

void GuildSearchUI::Recv_S2C_GuildJoinRequestList(const S2C_GuildJoinRequestList& reply) {
    RequestWaitListUpdate(reply.requestList);
}

void GuildSearchUI::Recv_S2C_GuildJoinCancel(const S2C_GuildJoinCancel&) {
    Send_C2S_GuildJoinRequestList();
}

}  // namespace ff
