/*
 * Drives the form that founds a guild, from typing to the server's reply. A changed text is
 * cleaned at once. A press of the create button goes through GuildMakeProblem first and the word
 * filter in Send_C2S_GuildCreate second, and stops with a message at the first objection. The
 * reply either closes the form or tells the player why no guild was made.
 */
#include "social/guild/GuildMakeUI.h"

#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "net/Requests.h"
#include "net/protocol/messages/Guild.h"
#include "social/guild/GuildRules.h"
#include "social/guild/GuildUI.h"

namespace ff {
namespace {

// Success, an existing membership and a database error have no entry because the reply handler
// answers them itself before it turns to this table.
constexpr ResultText kCreateRefusals[] = {
    {kGuildCreate_SameName, "GuildMakeUI_EixistGuildName_Message"},
    {kGuildCreate_NotEnoughGold, "GuildMakeUI_NotEnoughGold_Message"},
    {kGuildCreate_NameEmpty, "GuildMakeUI_EnterGuildName_Message"},
    {kGuildCreate_NameLengthOver, "GuildMakeUI_GuildNamesEntere8Characters_Message"},
    {kGuildCreate_ProfileEmpty, "GuildMakeUI_EnterGuildInfo_Message"},
    {kGuildCreate_ProfileLengthOver, "GuildMakeUI_GuildInfoEntere30Characters_Message"},
    {kGuildCreate_LowLevel, "GuildMakeUI_CreateFromLevel5_Message"},
    {kGuildCreate_NameInvisibleCharacter, "GuildMakeUI_InvisibleCharacter_Message"},
};

}  // namespace

REGISTER_COMPONENT(GuildMakeUI);

// The master page cleans its inputs with this too. The value is set only when cleaning changed it,
// so a text with nothing to remove is not written again.
void CleanInput(TextInput& input) {
    const std::string cleaned = CleanGuildInput(input.Value());
    if (cleaned != input.Value()) {
        input.SetValue(cleaned);
    }
}

void GuildMakeUI::OnCreated() {
    AddHandler(this, &GuildMakeUI::Recv_S2C_GuildCreate);
}

void GuildMakeUI::OnStarted() {
    Input_GuildName->SetPlaceholder(GameText("EnterGuildName"));
    Input_GuildProfile->SetPlaceholder(GameText("EnterGuildInfo"));
}

void GuildMakeUI::Show() {
    Screen::Show();
    _markPicker->SetMark(0);
    Toggles_JoinCheck[0]->SetValue(true);
}

void GuildMakeUI::OnChangeGuildName() {
    CleanInput(*Input_GuildName);
}

void GuildMakeUI::OnChangeGuildProfile() {
    CleanInput(*Input_GuildProfile);
}

void GuildMakeUI::OnGuildCreateButtonClick() {
    if (const auto problem = GuildMakeProblem(Input_GuildName->Value(), Input_GuildProfile->Value())) {
        ShowGameText(*problem);
        return;
    }
    Send_C2S_GuildCreate();
}

void GuildMakeUI::Send_C2S_GuildCreate() {
    if (IsBannedGuildText(Input_GuildName->Value())) {
        ShowGameText("GuildMakeUI_ChangeGuildName_Message");
        return;
    }
    if (IsBannedGuildText(Input_GuildProfile->Value())) {
        ShowGameText("GuildMakeUI_ChangeGuildInfo_Message");
        return;
    }
    // The second toggle alone decides the join method sent: on gives true, off gives false.
    SendQueued<C2S_GuildCreate>(_markPicker->Mark(), Input_GuildName->Value(), Input_GuildProfile->Value(),
                                Toggles_JoinCheck[1]->Value());
}

void GuildMakeUI::Recv_S2C_GuildCreate(const S2C_GuildCreate& reply) {
    // The window may not exist when the reply arrives; the box then gets a null target.
    Object* window = GuildUI::Instance ? &GuildUI::Instance->Owner() : nullptr;
    switch (reply.result) {
        case kGuildCreate_Success:
            Hide();
            MessageBoxUI::Instance->PushMessageBox(GameText("GuildMakeUI_CreateGuild_Message"), window,
                                                   "Send_C2S_GuildInfo");
            return;
        case kGuildCreate_AlreadyGuildMember:
            // The form stays open here, unlike after a success, but OK asks for the guild's record
            // too, since the player turns out to have a guild.
            MessageBoxUI::Instance->PushMessageBox(GameText("GuildMakeUI_AlreadyJoinGuild_Message"), window,
                                                   "Send_C2S_GuildInfo");
            return;
        case kGuildCreate_DBError:
            // The server's own words, which have no text of their own.
            ShowMessage("DB Error");
            return;
        default:
            ShowResultText(kCreateRefusals, reply.result);
    }
}

}  // namespace ff
