// One row of the member list on the my-guild page: level, name, hero, attendance, last login, role, boss damage, and
// the buttons to visit the member and to manage them.
#pragma once

#include "engine/scene/Members.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/SocialRecords.h"

namespace ff {

class GuildMemberSlotUI : public Component {
public:
    void SetInfo(const GuildMemberInfo& info, DragCamera& draggableCamera, bool showSteup);
    const GuildMemberInfo& Info() const { return _info; }

    CALLBACK(OnVisitButtonClick);
    CALLBACK(OnSetupButtonClick);

private:
    FIELD(Label, Label_Level);
    FIELD(Label, Label_Nickname);
    FIELD(Sprite, Sprite_HeroIcon);
    FIELD(Label, Label_Attandence);
    FIELD(Label, Label_LastLogin);
    FIELD(Label, Label_MemberType);
    FIELD(LayoutTable, Table_Label);
    FIELD(Label, Label_GuildBossDamage);
    FIELD(Object, Obj_Logon);
    FIELD(Object, Obj_SetupButton);

    GuildMemberInfo _info{};
};

// The role's text key, or none for a role that the game does not know.
std::optional<std::string_view> MemberTypeKey(uint8_t memberType);
// Points each drag forwarder of the row at the list's camera.
void ForwardDrags(Object& row, DragCamera& camera);
// The hero's icon, or none when the hero has no row.
void ShowHeroIcon(Sprite& sprite, int32_t heroTID);

}  // namespace ff
