// The creation form of the guild window, for a player without a guild: name, introduction, mark and join method. The
// form checks lengths and the word filter before it sends; the server checks everything again.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "social/guild/GuildMarkPicker.h"

namespace ff {

struct S2C_GuildCreate;

class GuildMakeUI : public Screen<GuildMakeUI> {
public:
    // Mark 0, the picker closed and "join at once" chosen; the texts stay as typed.
    void Show();

    CALLBACK(OnChangeGuildName);
    CALLBACK(OnChangeGuildProfile);
    CALLBACK(OnGuildCreateButtonClick);
    void Send_C2S_GuildCreate();

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_S2C_GuildCreate(const S2C_GuildCreate& reply);

    FIELD(TextInput, Input_GuildName);
    FIELD(TextInput, Input_GuildProfile);
    FIELDS(Toggle, Toggles_JoinCheck);
    FIELD(GuildMarkPicker, _markPicker);
};

// Writes the input's text back without what may not be typed into a guild's texts.
void CleanInput(TextInput& input);

}  // namespace ff
