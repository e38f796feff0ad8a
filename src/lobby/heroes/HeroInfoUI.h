// The details of one owned hero, who is also the target of every growth page.
#pragma once

#include "core/inventory/OwnedRecords.h"
#include "engine/scene/Screen.h"

namespace ff {

class HeroInfoUI : public Screen<HeroInfoUI> {
public:
    void Show(CardInfoPtr info);
    void ShowActive();
    void Hide();
    void SetInfo(CardInfoPtr info);
    const CardInfoPtr& HeroInfo() const { return _info; }

private:
    CardInfoPtr _info;
};

}  // namespace ff
