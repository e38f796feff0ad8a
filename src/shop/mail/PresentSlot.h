// One row of the mailbox: the reward, its sender, the time it has left and the button that takes it.
#pragma once

#include <string>
#include <string_view>

#include "core/tables/RewardRows.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/RewardRecords.h"

namespace ff {

class PresentSlot : public Component {
public:
    void SetInfo(const PresentInfo& info);
    const PresentInfo& Info() const { return _info; }
    // None for a reward that the table lacks.
    const RowPtr<PresentItemData>& Data() const { return _data; }
    // A row that holds a hero takes the hero's name, "PresentHero_" and the hero's row, so that the tour can point at
    // it wherever it stands; other rows keep the template's. Empty for a mail that takes no such name.
    static std::string NameFor(const PresentInfo& info);
    static constexpr std::string_view kHeroNamePrefix = "PresentHero_";

    CALLBACK(OnTakeButtonClick);

private:
    void ShowReward();
    Routine UpdateExpierTime();

    FIELD(Sprite, _presentIcon);
    FIELD(Label, _senderLabel);
    FIELD(Label, _infoLabel);
    FIELD(Label, _countLabel);
    FIELD(Label, _expierLabel);
    PresentInfo _info;
    RowPtr<PresentItemData> _data;
};

}  // namespace ff
