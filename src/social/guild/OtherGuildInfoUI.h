// Another guild's page, over the guild window: its summary and its members, whose lobbies the player may visit. Every
// detail button of the guild lists leads here. Only the member rows in view have objects.
#pragma once

#include <optional>

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/SocialRecords.h"
#include "screens/lists/RecycledHeroList.h"
#include "social/guild/GuildSummary.h"

namespace ff {

struct S2C_OtherGuildMemberList;

class OtherGuildMemberSlotUI : public Component {
public:
    void SetInfo(const GuildMemberInfo& info, DragCamera& draggableCamera);
    const GuildMemberInfo& Info() const { return _info; }

    CALLBACK(OnVisitButtonClick);

private:
    FIELD(Label, Label_Level);
    FIELD(Label, Label_Nickname);
    FIELD(Label, Label_MemberType);
    FIELD(Sprite, Sprite_HeroIcon);

    GuildMemberInfo _info{};
};

class OtherGuildInfoUI : public Screen<OtherGuildInfoUI> {
public:
    void SetInfo(const GuildInfo& info);
    // Also shows the guild window under it, which a visit hid, and asks for the members.
    void Show();
    void Hide() { Screen::Hide(); }

    CALLBACK(OnCloseButtonClick);

    // The members of the last reply.
    const std::vector<GuildMemberInfo>& Members() const { return _members; }
    // The rows in view, in list order: row k shows member List().StartSlot() + k.
    std::vector<OtherGuildMemberSlotUI*> MemberSlots() const;
    const RecycledHeroList& List() const { return *_memberList; }

private:
    void OnCreated() override;
    void Recv_S2S_OtherGuildMemberList(const S2C_OtherGuildMemberList& reply);

    FIELD(Object, _uiObj);
    FIELD(GuildSummary, _summary);
    FIELD(Label, Label_Notice);
    FIELD(Label, Label_MemberCount);
    FIELD(RecycledHeroList, _memberList);

    std::optional<GuildInfo> _guildInfo;
    std::vector<GuildMemberInfo> _members;
};

}  // namespace ff
