// The terms of service and the consent to keep personal information. No login is possible until both are accepted.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Toggle.h"

namespace ff {

class PersonNoticeUI final : public Screen<PersonNoticeUI> {
public:
    // Only the first showing of a run looks at the stored acceptance.
    void Show();

private:
    void OnStarted() override;
    CALLBACK(OnOkButtonClick);

    FIELDS(Toggle, _toggle);
};

}  // namespace ff
