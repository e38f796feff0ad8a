// The rows of the requests tab: a player who asked to be the player's friend, with accept, refuse and visit buttons;
// and a player whom the server recommends or a search found, with request and visit buttons.
#pragma once

#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/SocialRecords.h"

namespace ff {

// What both kinds of row show, and their visit button.
class PlayerRow : public Component {
public:
    CALLBACK(OnVisitButtonClick);

protected:
    void Fill(const RequestFriendInfo& info, DragCamera* camera);
    void OnStarted() override;

private:
    FIELD(Label, Label_Level);
    FIELD(Label, Label_Nickname);
    FIELD(Label, Label_LastLogin);
    FIELD(Sprite, Sprite_HeroIcon);
    FIELD(Label, Label_Visit);
    int64_t _uid = 0;
};

class RequesterFriendSlot : public PlayerRow {
public:
    void SetInfo(const RequestFriendInfo& info, DragCamera* camera);
    const RequestFriendInfo& Info() const { return _info; }

    // Accept and refuse.
    CALLBACK(OnOkClick);
    CALLBACK(OnCancelClick);

private:
    void OnStarted() override;

    FIELD(Label, Label_Accept);
    FIELD(Label, Label_Refuse);
    RequestFriendInfo _info{};
};

class RecommendFriendSlot : public PlayerRow {
public:
    void SetInfo(const SearchFriendInfo& info, DragCamera* camera);
    const SearchFriendInfo& Info() const { return _info; }

    // Asks to be friends.
    CALLBACK(OnOkClick);

private:
    void OnStarted() override;

    FIELD(Label, Label_Request);
    SearchFriendInfo _info{};
};

}  // namespace ff
