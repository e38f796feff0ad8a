// One friend in the list: level, name, profile hero, time away, and the buttons that send a present (with the time
// until the next one is allowed), delete the friend and visit the friend's lobby.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/SocialRecords.h"

namespace ff {

class FriendSlot : public Component {
public:
    void SetInfo(const FriendInfo& info, DragCamera* camera);
    // The countdown starts again from here.
    void SetNextSendTime(int nextSendTime);
    const FriendInfo& Info() const { return _info; }
    bool HasInfo() const { return _hasInfo; }

    CALLBACK(OnSendTopaz);
    CALLBACK(OnDelete);
    CALLBACK(SendDeleteFriend);
    CALLBACK(OnVisitButtonClick);

private:
    void OnStarted() override;
    void OnEnabled() override;
    void ShowNextSendTime();
    Routine UpdateNextSendTime();

    FIELD(Label, Label_Level);
    FIELD(Label, Label_Nickname);
    FIELD(Label, Label_LastLogin);
    FIELD(Label, Label_NextSendTime);
    FIELD(Label, Label_SendPresent);
    FIELD(Label, Label_Visit);
    FIELD(Label, Label_DeleteFriend);
    FIELD(Button, _sendTopazButton);
    FIELD(Sprite, Sprite_HeroIcon);

    FriendInfo _info{};
    bool _hasInfo = false;
};

}  // namespace ff
