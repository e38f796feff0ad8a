// The commander's page: its three stats against their cap, the bonus that its level gives, enhancement for gold or
// ruby (which repeats by itself while the box's check box is ticked), and the rebirth that raises its level once every
// stat is at the cap. It only draws the account's commander and sends the two requests.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace ff {

struct S2C_ManagerEnchant;
struct S2C_ManagerLevelUp;

class ManagerPanel : public Screen<ManagerPanel> {
public:
    // What one of the two currencies needs for an enhancement.
    struct Currency;

    void Show();
    void Hide();

    CALLBACK(OnCloseManager);
    CALLBACK(OnEnchantGoldClick);
    CALLBACK(OnEnchantRubyClick);
    CALLBACK(SendEnchantGold);
    CALLBACK(SendEnchantRuby);
    CALLBACK(OnReinCarnationClick);
    CALLBACK(SendManagerReinCarnation);

private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;
    void Draw();
    void NameCheckBox();
    void AskEnchant(const Currency& currency);
    void SendEnchant(const Currency& currency);
    void PushWithCheckBox(const std::string& text, std::string_view functionName, const std::string& okLabel);
    void Recv_S2C_ManagerEnchant(const S2C_ManagerEnchant& reply);
    void Recv_S2C_ManagerLevelUp(const S2C_ManagerLevelUp& reply);

    FIELD(Slider, _attackPointSlider);
    FIELD(Slider, _defencePointSlider);
    FIELD(Slider, _hpPointSlider);
    FIELD(Label, _attackPointLabel);
    FIELD(Label, _defencePointLabel);
    FIELD(Label, _hpPointLabel);
    FIELD(Label, Label_BonusAttack);
    FIELD(Label, Label_BonusDefence);
    FIELD(Label, Label_BonusHP);
    FIELD(Label, _reincarnationLabel);
    FIELD(Label, Label_Info);
    bool _prevRubyEnchant = false;
};

}  // namespace ff
