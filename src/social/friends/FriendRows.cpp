/*
 * Shared helpers for the rows of both friend tabs: they turn a player's figures into label text
 * and an icon, tie a row's drag areas to its list's camera, and fetch another player's details for
 * a visit.
 */
#include "social/friends/FriendRows.h"

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/display/LinkObjects.h"
#include "core/tables/HeroRows.h"
#include "core/text/Texts.h"
#include "core/util/SystemUtil.h"
#include "social/friends/FriendUI.h"

namespace ff {

void ShowPlayerFace(const PlayerFace& face, Label& level, Label& nickname, Label& lastLogin, Sprite& icon,
                    bool keepIcon) {
    level.SetText(Format("Lv. {0}", face.level));
    nickname.SetText(Format("{0}", face.nickname));
    if (const RowPtr<Hero> hero = Table<Hero>::GetProperty(face.heroTableID)) {
        icon.SetSprite(LinkObjects::Instance->CardIconAtlas, hero->Icon);
    } else if (!keepIcon) {
        icon.SetSpriteName("");
    }
    lastLogin.SetText(GameText("Text_ConnectBefore", SystemUtil::GetSecondsToString(face.lastLoginSeconds)));
}

void LinkDragAreas(Object& row, DragCamera* camera) {
    for (DragForwarder* area : row.GetAllInChildren<DragForwarder>()) {
        area->SetCamera(camera);
    }
}

void VisitPlayer(int64_t uid) {
    UserInfo::Instance->Send_C2S_OtherUserInfo(
        [](const S2C_OtherUserInfo& reply) {
            // The window is looked up when the reply arrives, not when the button is pressed, so a
            // reply that comes after the window has gone is dropped.
            if (FriendUI::Instance) {
                FriendUI::Instance->S2C_OtherUserInfo(reply);
            }
        },
        uid);
}

}  // namespace ff
