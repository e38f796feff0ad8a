/*
 * Passes the notice without showing it: the day's reward is requested, then listeners are told.
 * The first push does this and may open the forum; closing the box does it again whether or not a
 * push came before.
 */
#include "core/dialogs/NoticeBoxUI.h"

#include "core/account/UserInfo.h"
#include "core/dialogs/DialogEvents.h"
#include "core/platform/PlatformHelper.h"

namespace ff {
namespace {

void PassNotice() {
    UserInfo::Instance->C2S_GetDayReward();
    Service<DialogEvents>().noticePassed.Emit();
}

}  // namespace

REGISTER_COMPONENT(NoticeBoxUI);

void NoticeBoxUI::OnCreated() {
    if (ClaimInstance()) {
        Owner().SetActive(false);
    }
}

void NoticeBoxUI::PushMessageBox(std::string_view /*notice*/) {
    // The flag is set before anything else runs, so a push made from within a noticePassed
    // listener returns here.
    if (std::exchange(_isShow, true)) {
        return;
    }
    PassNotice();
    // The forum opens for the Korean version only, and not when its real server is the Indonesian
    // one.
    if (PlatformHelper::IsKoreaVersion() &&
        PlatformHelper::Instance->GetRealServerType() != PlatformHelper::RealServerType::kIndonesia) {
        PlatformHelper::OpenForum();
    }
}

void NoticeBoxUI::OnCloseButtonClick() {
    PassNotice();
    Owner().SetActive(false);
}

}  // namespace ff
