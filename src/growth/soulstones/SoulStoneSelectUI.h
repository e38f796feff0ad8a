// The page for choosing whose soul stones a mail gives. Nothing leads to it, because no request carries the choice.
#pragma once

#include "engine/ui/Label.h"
#include "growth/soulstones/SoulStoneListUI.h"
#include "net/protocol/RewardRecords.h"

namespace ff {

class SoulStoneSelectListUI : public Screen<SoulStoneSelectListUI> {
public:
    // The cards stay out of sight until UpdateSlotList.
    void Show();
    void UpdateSlotList() { _cards->Fill(); }

private:
    FIELD(SoulStoneCards, _cards);
};

class SoulStoneSelectUI : public Screen<SoulStoneSelectUI> {
public:
    void SetInfo(const PresentInfo& info) { _info = info; }
    void Show();
    // The mail stays in the box.
    void SendSoulStoneGet(int /*tableID*/) {}

private:
    void OnCreated() override;

    FIELD(Label, _label_GetSoulStoneCount);
    PresentInfo _info;
};

}  // namespace ff
