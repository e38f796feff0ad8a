// The hook that runs when the lobby first opens. It takes the configuration's notice, but never shows it or itself.
#pragma once

#include "core/util/Instances.h"
#include "engine/scene/Members.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace ff {

class NoticeBoxUI : public FirstOfKind<NoticeBoxUI> {
public:
    // Acts once in a run.
    void PushMessageBox(std::string_view notice);
    CALLBACK(OnCloseButtonClick);
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }

private:
    void OnCreated() override;

    FIELD(Label, _message);
    FIELD(Button, _okButton);
    FIELD(Label, _okButtonLabel);
    bool _isShow = false;
};

}  // namespace ff
