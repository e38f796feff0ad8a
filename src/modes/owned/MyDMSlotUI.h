// One of the player's own stages in their panel: where it is, the gold it has stored, and its two buttons.
#pragma once

#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "net/protocol/ModeRecords.h"

namespace ff {

class MyDMSlotUI : public Component {
public:
    void SetInfo(const DMInfoData& info);
    const DMInfoData& Info() const { return _info; }

    CALLBACK(OnClickDMOut);
    CALLBACK(OnClickDMGetGold);
    CALLBACK(SendDMOut);

    // Chapter and stage of a stage counted from 1 along the adventure, nine to a chapter.
    static std::pair<int, int> ChapterAndStage(int dmIndex);

private:
    void OnCreated() override;

    FIELD(DragForwarder, _dragCamera);
    FIELD(Label, _dungeonLabel);
    FIELD(Label, _getGoldLabel);
    FIELD(Label, _staticLabel_DMOut);
    FIELD(Label, _staticLabel_DMGetGold);

    DMInfoData _info{};
};

}  // namespace ff
