// The search page of the guild window: the server's recommendations or the guilds of a typed name, each with its page
// and a join button for a player without a guild; and that player's requests that still wait, which can be withdrawn.
// It answers every join request, also those of the ranking. Only the found guilds' rows in view have objects.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "net/protocol/SocialRecords.h"
#include "screens/lists/RecycledHeroList.h"

namespace ff {

struct S2C_GuildJoin;
struct S2C_GuildJoinCancel;
struct S2C_GuildJoinRequestList;
struct S2C_GuildSearch;

// What the search rows and the request rows share: the guild's level, name, master and mark.
class GuildSearchRow : public Component {
public:
    void SetInfo(const GuildSearchInfo& info, DragCamera& draggableCamera);
    const GuildSearchInfo& Info() const { return _info; }

    CALLBACK(OnDetailInfoButtonClick);

protected:
    GuildSearchInfo _info{};

private:
    FIELD(Label, Label_GuildLevel);
    FIELD(Label, Label_GuildName);
    FIELD(Label, Label_GuildMasterName);
    FIELD(Sprite, Sprite_GuildMark);
};

class SearchGuildSlotUI : public GuildSearchRow {
public:
    // The join button shows only for a player without a guild.
    void SetInfo(const GuildSearchInfo& info, DragCamera& draggableCamera);

    CALLBACK(OnJoinButtonClick);

private:
    FIELD(Object, Button_Join);
};

class GuildWaitJoinSlot : public GuildSearchRow {
public:
    CALLBACK(OnJoinCancelButtonClick);
};

class GuildSearchUI : public Screen<GuildSearchUI> {
public:
    void Show();

    CALLBACK(OnRefleshButtonClick);
    CALLBACK(OnInputSearchSubmit);
    void Send_C2S_GuildJoinRequestList();

    // The guilds of the last search.
    const std::vector<GuildSearchInfo>& Found() const { return _found; }
    // The rows in view, in list order: row k shows guild SearchList().StartSlot() + k.
    std::vector<SearchGuildSlotUI*> SearchSlots() const;
    const RecycledHeroList& SearchList() const { return *_searchList; }
    const std::vector<Handle<GuildWaitJoinSlot>>& WaitJoinSlots() const { return _waitJoinSlotList; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_S2C_GuildSearch(const S2C_GuildSearch& reply);
    void Recv_S2C_GuildJoin(const S2C_GuildJoin& reply);
    void Recv_S2C_GuildJoinRequestList(const S2C_GuildJoinRequestList& reply);
    void Recv_S2C_GuildJoinCancel(const S2C_GuildJoinCancel& reply);
    void SearchListUpdate(const std::vector<GuildSearchInfo>& list);
    void RequestWaitListUpdate(const std::vector<GuildSearchInfo>& list);
    void ClearSearchList();
    Routine RepositionNow();

    FIELD(TextInput, Input_SearchGuild);
    FIELD(RecycledHeroList, _searchList);
    FIELD(LayoutTable, Table_WaitJoinList);
    FIELD(DragCamera, _waitJoinDraggableCaemra);
    PROPERTY(std::string, Res_WaitJoinGuildSlot, "GuildWaitJoinSlot");
    FIELD(Label, Label_JoinRequestListCount);

    std::vector<GuildSearchInfo> _found;
    std::vector<Handle<GuildWaitJoinSlot>> _waitJoinSlotList;
};

// Destroys the rows, first to last, and empties the list.
template <class Slot>
void DestroyRows(std::vector<Handle<Slot>>& rows) {
    for (const Handle<Slot>& row : rows) {
        if (row) {
            row->Owner().Destroy();
        }
    }
    rows.clear();
}

}  // namespace ff
