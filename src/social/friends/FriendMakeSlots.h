// The rows of the requests tab: a player who asked to be the player's friend, with accept, refuse and visit buttons;
// and a player whom the server recommends or a search found, with request and visit buttons.
#pragma once

#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/SocialRecords.h"

namespace ff {

// What both kinds of row show.
class PlayerRow : public Component {
protected:
    void Fill(const RequestFriendInfo& info, DragCamera* camera);

private:
    FIELD(Label, Label_Level);
    FIELD(Label, Label_Nickname);
    FIELD(Label, Label_LastLogin);
    FIELD(Sprite, Sprite_HeroIcon);
};

class RequesterFriendSlot : public PlayerRow {
public:
    void SetInfo(const RequestFriendInfo& info, DragCamera* camera);
    const RequestFriendInfo& Info() const { return _info; }

    CALLBACK(OnOkClick);
    CALLBACK(OnCancelClick);
    CALLBACK(OnVisitButtonClick);

private:
    void OnStarted() override;

    FIELD(Label, Label_Visit);
    FIELD(Label, Label_Accept);
    FIELD(Label, Label_Refuse);
    RequestFriendInfo _info{};
};

class RecommendFriendSlot : public PlayerRow {
public:
    void SetInfo(const SearchFriendInfo& info, DragCamera* camera);
    const SearchFriendInfo& Info() const { return _info; }

    CALLBACK(OnOkClick);
    CALLBACK(OnVisitButtonClick);

private:
    void OnStarted() override;

    FIELD(Label, Label_Visit);
    FIELD(Label, Label_Request);
    SearchFriendInfo _info{};
};

}  // namespace ff
