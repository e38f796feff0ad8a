/*
 * Draws the commander from UserInfo and runs the enhancement as a loop of question, request and
 * reply. Gold and ruby share one path, each described by a Currency whose callback names the
 * message box calls on this page's object. The reply handler picks the currency from
 * _prevRubyEnchant, so SendEnchant has to set it with each request. Stats are not taken from the
 * replies: Update redraws when UserInfo flags a change.
 */
#include "lobby/commander/ManagerPanel.h"

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/platform/PlatformHelper.h"
#include "core/rules/Stats.h"
#include "engine/text/Format.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"
#include "screens/navigation/Navigation.h"

namespace ff {

// The purse is a pointer to a UserInfo member, so one check serves both currencies. The names in
// ask and send must match CALLBACK methods of ManagerPanel, since the message box is given them as
// text.
struct ManagerPanel::Currency {
    uint8_t type;
    int price;
    int64_t UserInfo::*purse;
    std::string_view askKey;
    std::string_view needKey;
    std::string_view oneMoreKey;
    std::string_view ask;
    std::string_view send;
};

namespace {

using Currency = ManagerPanel::Currency;

// The type is the value sent in C2S_ManagerEnchant, and SendEnchant compares it with kRuby's to
// remember the currency.
constexpr Currency kGold{.type = 0,
                         .price = ManagerInfoEnum::eManagerEnchantNeedGold,
                         .purse = &UserInfo::_gold,
                         .askKey = "ManagerPanel_EnchantWhitGold_Message",
                         .needKey = "ManagerPanel_NeedGold_Message",
                         .oneMoreKey = "ManagerPanel_OneMoreEnchantWithGold_Button",
                         .ask = "OnEnchantGoldClick",
                         .send = "SendEnchantGold"};
constexpr Currency kRuby{.type = 1,
                         .price = ManagerInfoEnum::eManagerEnchantNeedRuby,
                         .purse = &UserInfo::_ruby,
                         .askKey = "ManagerPanel_EnchantWhitRuby_Message",
                         .needKey = "ManagerPanel_NeedRuby_Message",
                         .oneMoreKey = "ManagerPanel_OneMoreEnchantWithRuby_Button",
                         .ask = "OnEnchantRubyClick",
                         .send = "SendEnchantRuby"};

// The two shortages of money are not listed here, because their messages need the price filled in.
constexpr ResultText kEnchantRefusals[] = {
    {eManagerEnchantCant, "ManagerPanel_NoMoreEnchant_Message"},
};

constexpr ResultText kLevelUpResults[] = {
    {eManagerLevelUpSuccess, "ManagerPanel_Reborn_Message"},
    {eManagerLevelUpMax, "ManagerPanel_BecauseHighestLevel_Message"},
    {eManagerLevelUpNotRequied, "ManagerPanel_NotEnoughRebornCondition_Message"},
};

StatBonus BonusPerLevel() {
    return {.attack = GlobalValue("CommanderBonus_Attack"),
            .defence = GlobalValue("CommanderBonus_Defence"),
            .hp = GlobalValue("CommanderBonus_Hp")};
}

// A missing box or check box counts as not ticked, so nothing repeats by itself.
bool IsChecked() {
    const MessageBoxUI* box = MessageBoxUI::Instance;
    return box && box->_checkBox && box->_checkBox->Value();
}

// The cap rises by one point with each level. If the base were 10, a commander of level 2 with 6
// points would read "6 / 12" with the slider at half. A cap of zero or less empties the slider
// instead of dividing by it.
void ShowStat(Slider& slider, Label& label, int points, const ManagerInfo& commander) {
    const int cap = commander.level + ManagerInfoEnum::eManagerBaseMaxPoint;
    label.SetText(Format("{0} / {1}", points, cap));
    slider.SetValue(cap > 0 ? static_cast<float>(points) / static_cast<float>(cap) : 0.0f);
}

}  // namespace

REGISTER_COMPONENT(ManagerPanel);

void ManagerPanel::OnCreated() {
    JoinPage(LobbyPage::kCommander, *this);
    AddHandler(this, &ManagerPanel::Recv_S2C_ManagerEnchant);
    AddHandler(this, &ManagerPanel::Recv_S2C_ManagerLevelUp);
}

void ManagerPanel::OnStarted() {
    // This text depends on the tables alone, not on the account, so it is written once. It pairs
    // each bonus per level with its total at the highest level: 5 per level over 100 levels would
    // give 500.
    const StatBonus bonus = BonusPerLevel();
    const int maxLevel = ManagerInfoEnum::eManagerMaxLevel;
    Label_Info->SetText(GameText("ManagerPanel_Info", bonus.attack, Thousands(bonus.attack * maxLevel), bonus.defence,
                                 Thousands(bonus.defence * maxLevel), bonus.hp, Thousands(bonus.hp * maxLevel)));
    Draw();
}

void ManagerPanel::Show() {
    Screen::Show();
    // The box may have been captioned by another page since this one was last open.
    NameCheckBox();
    Draw();
}

// The box's own caption comes back whenever it opens, so each box of this page names the check box again.
void ManagerPanel::NameCheckBox() {
    if (MessageBoxUI::Instance && MessageBoxUI::Instance->_checkBoxLabel) {
        MessageBoxUI::Instance->_checkBoxLabel->SetText(GameText("str_AutoRestartCheckBox"));
    }
}

void ManagerPanel::Hide() {
    Screen::Hide();
}

void ManagerPanel::OnCloseManager() {
    Hide();
}

void ManagerPanel::Update() {
    // The account may not exist yet, and Draw dereferences it without a check of its own.
    if (UserInfo::Instance && UserInfo::Instance->_bManagerInfoUpdate) {
        Draw();
    }
}

void ManagerPanel::Draw() {
    UserInfo& user = *UserInfo::Instance;
    // Called before the commander is read, so that the page draws what the account holds after the
    // update.
    user.OnManagerInfoUpdate();
    const ManagerInfo& commander = user._managerInfo;
    // What the level alone gives, without the trained points.
    const StatBonus bonus = CommanderBonus({.level = commander.level}, BonusPerLevel());
    Label_BonusAttack->SetText(Format("+{0}", bonus.attack));
    Label_BonusDefence->SetText(Format("+{0}", bonus.defence));
    Label_BonusHP->SetText(Format("+{0}", bonus.hp));
    // Levels count from zero but are shown from one: level 0 reads as 1.
    _reincarnationLabel->SetText(GameText("ManagerPanel_RebirthsLevel", commander.level + 1));
    ShowStat(*_attackPointSlider, *_attackPointLabel, commander.attackPoint, commander);
    ShowStat(*_defencePointSlider, *_defencePointLabel, commander.defencePoint, commander);
    ShowStat(*_hpPointSlider, *_hpPointLabel, commander.hp, commander);
}

void ManagerPanel::OnEnchantGoldClick() {
    AskEnchant(kGold);
}

void ManagerPanel::OnEnchantRubyClick() {
    AskEnchant(kRuby);
}

void ManagerPanel::AskEnchant(const Currency& currency) {
    const UserInfo& user = *UserInfo::Instance;
    // The cap is checked before the purse, so a fully trained commander gets that message even
    // when the money is short too. A purse holding exactly the price is enough.
    if (user.IsManagerStatMax()) {
        ShowGameText("ManagerPanel_BecauseHighestStats_Message");
    } else if (user.*currency.purse >= currency.price) {
        PushWithCheckBox(GameText(currency.askKey, Thousands(currency.price)), currency.send,
                         GameText("ManagerPanel_Enchant_Button"));
    } else {
        ShowGameText(currency.needKey, Thousands(currency.price));
    }
}

void ManagerPanel::SendEnchantGold() {
    SendEnchant(kGold);
}

void ManagerPanel::SendEnchantRuby() {
    SendEnchant(kRuby);
}

void ManagerPanel::SendEnchant(const Currency& currency) {
    Send<C2S_ManagerEnchant>(currency.type);
    // The reply handler reads only a result and the points from the reply, so the currency has to
    // be remembered here for the next round.
    _prevRubyEnchant = currency.type == kRuby.type;
}

void ManagerPanel::PushWithCheckBox(const std::string& text, std::string_view functionName,
                                    const std::string& okLabel) {
    // The present tick is read before the new box is pushed and handed on to it; otherwise each
    // reply would clear the tick and end the repetition. The caption comes after the push, which
    // resets it.
    MessageBoxUI::Instance->PushMessageBoxWithCheckBox(text, &Owner(), functionName, okLabel, IsChecked());
    NameCheckBox();
}

// While the box is ticked the next enhancement goes at once, and the client's own checks are left to the server.
void ManagerPanel::Recv_S2C_ManagerEnchant(const S2C_ManagerEnchant& reply) {
    // Each result but success returns from the switch, so a refusal also ends the automatic
    // repetition.
    switch (reply.result) {
        case eManagerEnchantSuccess:
            break;
        case eManagerEnchantNotEnoughGold:
            ShowGameText(kGold.needKey, Thousands(kGold.price));
            return;
        case eManagerEnchantNotEnoughRuby:
            ShowGameText(kRuby.needKey, Thousands(kRuby.price));
            return;
        default:
            ShowResultText(kEnchantRefusals, reply.result);
            return;
    }
    const Currency& currency = _prevRubyEnchant ? kRuby : kGold;
    // The button for one more goes to the asking callback, not the sending one, so a manual repeat
    // passes the cap and purse checks again and has to be confirmed.
    PushWithCheckBox(GameText("ManagerPanel_Enchanted_Message_Auto", reply.attackPoint, reply.defencePoint, reply.hp),
                     currency.ask, GameText(currency.oneMoreKey));
    // Read after the push, so it is the new box's tick that counts. The buttons are hidden because
    // the next request is already on its way, and a press would start a second one. Unticking the
    // box while waiting makes the next reply stop here with its buttons left showing.
    if (IsChecked()) {
        MessageBoxUI::Instance->_okButton->Owner().SetActive(false);
        MessageBoxUI::Instance->_cancelButton->Owner().SetActive(false);
        SendEnchant(currency);
    }
}

void ManagerPanel::OnReinCarnationClick() {
    // Rebirth is offered only with the stats at their maximum. Below that, the Korean version
    // explains the refusal and the others show nothing.
    if (UserInfo::Instance->IsManagerStatMax()) {
        MessageBoxUI::Instance->PushMessageBox(GameText("ManagerPanel_WantRebirths_Message"), &Owner(),
                                               "SendManagerReinCarnation", GameText("ManagerPanel_Rebirths_Button"));
    } else if (PlatformHelper::IsKoreaVersion()) {
        ShowGameText("ManagerPanel_IsNotHighestStats_Message");
    }
}

void ManagerPanel::SendManagerReinCarnation() {
    Send<C2S_ManagerLevelUp>();
}

void ManagerPanel::Recv_S2C_ManagerLevelUp(const S2C_ManagerLevelUp& reply) {
    // Only the outcome is told here; the new level reaches the labels through Draw once the
    // account's commander has been updated.
    ShowResultText(kLevelUpResults, reply.result);
}

}  // namespace ff
