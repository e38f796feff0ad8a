// The main lobby's boosts: the gold and experience buffs with their tickets, the blessing with its tip, and the two
// rewarded videos with their cool-downs. The account counts every time down; this only shows it.
#pragma once

#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

class LobbyBoosts final : public Component {
public:
    // Called after each step of the account's countdowns.
    void UpdateLabelGoldBuffEndTime();
    void UpdateLabelExpBuffEndTime();
    void UpdateVideoAdDelay();
    void UpdateVideoAdRubyDelay();
    void UpdateLuminsBlessText();
    // The tickets owned, after the server's event reply.
    void UpdateBuffTickets();

private:
    void OnCreated() override;
    void OnStarted() override;

    CALLBACK(OnGoldBuffButtonClick);
    CALLBACK(Send_C2S_UseAdvGoldBuff);
    CALLBACK(OnExpBuffButtonClick);
    CALLBACK(Send_C2S_UseAdvExpBuff);
    CALLBACK(OnGoldBuffHelpButtonClick);
    CALLBACK(OnExpBuffHelpButtonClick);
    CALLBACK(OnVideoADKeyButtonClick);
    CALLBACK(OnVideoADRubyButtonClick);
    CALLBACK(OnPressLuminsBless);
    CALLBACK(OnReleaseLuminsBless);

    FIELD(Label, Label_GoldBuffTicket);
    FIELD(Label, Label_ExpBuffTicket);
    FIELD(Label, Label_GoldBuffEndTime);
    FIELD(Label, Label_ExpBuffEndTime);
    FIELD(Label, Label_VideoAdKeyDelay);
    FIELD(Label, Label_VideoAdRubyDelay);
    FIELD(Label, Label_VideoAdKeyCount);
    FIELD(Label, Label_VideoAdRubyCount);
    FIELD(Sprite, Sprite_LuminsBless);
    FIELD(Object, Object_LuminsBlessPress);
    FIELD(Label, Label_LuminsBlessTip);
};

}  // namespace ff
