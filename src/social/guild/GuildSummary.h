// What the player's own guild page and another guild's page both show of a guild: its name, level, points, master,
// check-ins and mark. It sits on the page's object, beside the page.
#pragma once

#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/SocialRecords.h"

namespace ff {

class GuildSummary : public Component {
public:
    void SetInfo(const GuildInfo& info);

private:
    FIELD(Label, Label_GuildName);
    FIELD(Label, Label_GuildLevel);
    FIELD(Label, Label_GuildPoint);
    FIELD(Label, Label_GuildMasterName);
    FIELD(Label, Label_YesterdayAttendance);
    FIELD(Label, Label_TodayAttendance);
    FIELD(Sprite, Sprite_GuildMark);
};

}  // namespace ff
