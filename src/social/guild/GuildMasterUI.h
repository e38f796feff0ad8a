// The master page of the guild window, for sub-masters and the master: the guild's notice, introduction, mark and
// join method, the disbanding, and the players who ask to join, each to visit, accept or refuse. Every viewer may use
// every control; the server refuses what the viewer's role does not allow. Only the applicants' rows in view have
// objects.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "net/protocol/SocialRecords.h"
#include "screens/lists/RecycledHeroList.h"
#include "social/guild/GuildMarkPicker.h"

namespace ff {

struct S2C_GuildDestroy;
struct S2C_GuildInfoModify;
struct S2C_GuildJoinAccept;
struct S2C_GuildJoinList;
struct S2C_GuildJoinReject;

class GuildJoinWaitUserSlotUI : public Component {
public:
    void SetInfo(const GuildJoinUserInfo& info, DragCamera& draggableCamera);
    const GuildJoinUserInfo& Info() const { return _info; }

    CALLBACK(OnVisitButtonClick);
    CALLBACK(OnAcceptButtonClick);
    CALLBACK(OnRejectButtonClick);

private:
    FIELD(Label, Label_Level);
    FIELD(Label, Label_Nickname);
    FIELD(Sprite, Sprite_HeroIcon);

    GuildJoinUserInfo _info{};
};

class GuildMasterUI : public Screen<GuildMasterUI> {
public:
    // Fills the form from the window's record, which is that of the last guild reply, and asks for the applicants.
    void Show();

    CALLBACK(OnChangeGuildNotice);
    CALLBACK(OnChangeGuildProfile);
    CALLBACK(OnGuildInfoModifyClick);
    CALLBACK(OnGuildDestroyButtonClick);
    CALLBACK(Send_C2S_GuildDestroy);
    // Takes the applicant off the list; the rows in view stay where they are.
    void RemoveSlot(int64_t userUID);

    // The applicants still listed.
    const std::vector<GuildJoinUserInfo>& Applicants() const { return _applicants; }
    // The rows in view, in list order: row k shows applicant List().StartSlot() + k.
    std::vector<GuildJoinWaitUserSlotUI*> Slots() const;
    const RecycledHeroList& List() const { return *_joinWaitList; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_S2C_GuildInfoModify(const S2C_GuildInfoModify& reply);
    void Recv_S2C_GuildDestroy(const S2C_GuildDestroy& reply);
    void Recv_S2C_GuildJoinList(const S2C_GuildJoinList& reply);
    void Recv_S2C_GuildJoinAccept(const S2C_GuildJoinAccept& reply);
    void Recv_S2C_GuildJoinReject(const S2C_GuildJoinReject& reply);

    FIELD(TextInput, Input_Notice);
    FIELD(TextInput, Input_Profile);
    FIELDS(Toggle, Toggle_JoinCheck);
    FIELD(GuildMarkPicker, _markPicker);
    FIELD(RecycledHeroList, _joinWaitList);

    std::vector<GuildJoinUserInfo> _applicants;
};

}  // namespace ff
