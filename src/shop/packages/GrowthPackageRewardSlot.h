// One reward place of the growth package: the gift paid at once (index 0) or a level's reward (index 2 and up), with
// its claim button and its taken mark.
#pragma once

#include <string>

#include "engine/ui/Label.h"

namespace ff {

class GrowthPackageRewardSlot : public Component {
public:
    void SlotInfo(const std::string& getCondition, int getCount, int slotIdx, bool getActive, bool notBuy);
    uint8_t SlotIdx() const { return _slotIdx; }

    CALLBACK(GetButtonClick);

private:
    uint8_t _slotIdx = 0;

    FIELD(Label, Label_GetCondition);
    FIELD(Label, Label_GetCount);
    FIELD(Object, Obj_GetButton);
    FIELD(Object, Obj_GetComplete);
};

}  // namespace ff
