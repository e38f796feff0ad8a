// The hook that runs when the lobby first opens. It takes the configuration's notice, but never shows it or itself.
#pragma once

#include "core/util/Instances.h"
#include "engine/scene/Members.h"

namespace ff {

class NoticeBoxUI : public FirstOfKind<NoticeBoxUI> {
public:
    // Acts once in a run.
    void PushMessageBox(std::string_view notice);
    CALLBACK(OnCloseButtonClick);
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }

private:
    void OnCreated() override;

    bool _isShow = false;
};

}  // namespace ff
