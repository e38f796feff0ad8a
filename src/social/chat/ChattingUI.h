// The chat, over every scene: a window with the world chat of the player's channel and the guild chat, a channel
// field and a line to type into; a strip that shows the newest line for a few seconds, also with the window closed;
// and a box for the server's notices. It also shows other players' lucky gains and, now and then, a tip. A typed
// command blocks a player's world lines for the rest of the run.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextList.h"
#include "engine/ui/Toggle.h"

namespace ff {

struct S2C_Chat;
struct S2C_GetCardBroadCast;
struct S2C_GetItemBroadCast;
struct S2C_GuildChatting;
struct S2C_ItemEnchantBroadCast;
struct S2C_JoinChattingChannel;
struct S2C_Notice;

class ChattingUI : public Screen<ChattingUI> {
public:
    enum ChattingTab { kNormalChatting = 0, kGuildChatting = 1 };

    static constexpr double kSendInterval = 0.5;
    static constexpr double kShowOutChatInterval = 5.0;
    static constexpr double kShowNoticeInterval = 5.0;
    static constexpr int kLastChannel = 1000;
    static constexpr float kOutChatWidthLimit = 530.0f;
    static constexpr float kNoticeWidth = 500.0f;

    // Scene changes: hidden while one is under way, and shown with the window closed once it is done.
    void Hide();
    void Show();
    void SetShown(bool shown) { shown ? Show() : Hide(); }
    void ToggleChattingWIndow();
    void HideChattingWIndow();
    bool IsWindowOpen() const { return _chattingWindowUI->IsActiveSelf() && IsShown(); }

    CALLBACK(ChatSendButtonClick);
    CALLBACK(OnChatInputSubmit);
    CALLBACK(JoinChannelButtonClick);
    CALLBACK(OnChannelInputSubmit);
    CALLBACK(ChangeChattingTab);
    CALLBACK(OnCloseButtonClick);

    void AddChat(std::string_view text);
    void AddGuildChat(std::string_view text);
    void OutChatLineAddChat(std::string_view text);
    // A notice that comes while the tour holds the screen waits until it lets go, rather than lie over what the tour
    // points at; the lists and the strip take it at once.
    void ShowNotice(std::string_view text);
    void HideNotice();

    int16_t CurrentChannel() const { return _currentChannel; }
    const std::vector<std::string>& BlockList() const { return _chatBlockList; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;
    void RunCommand(std::string_view line);
    void ShowTip();
    void HoldNoticeForTheTour();

    void S2C_JoinChannel(const S2C_JoinChattingChannel& reply);
    void S2C_Chat(const ff::S2C_Chat& message);
    void Recv_S2C_GuildChatting(const ff::S2C_GuildChatting& message);
    void S2C_Notice(const ff::S2C_Notice& message);
    void S2C_GetCardBroadCast(const ff::S2C_GetCardBroadCast& message);
    void S2C_GetItemBroadCast(const ff::S2C_GetItemBroadCast& message);
    void S2C_ItemEnchantBroadCast(const ff::S2C_ItemEnchantBroadCast& message);
    void AddBroadcast(const std::string& nickname, const std::string& text);

    FIELD(TextList, _normalChattingList);
    FIELD(TextList, _guildChattingList);
    FIELD(Object, _chattingWindowUI);
    FIELDS(Toggle, _toggleTab);
    FIELD(TextInput, _channelInput);
    FIELD(Label, _channelLabel);
    FIELD(TextInput, _sendChatInput);
    FIELD(Label, _sendChatLabel);
    FIELD(Object, _outChatLine);
    FIELD(Label, _outChatLabel);
    FIELD(Sprite, _outChatLineBack);
    FIELD(Object, _noticePanel);
    FIELD(Label, _noticeLabel);
    FIELD(Sprite, _noticeBG);
    FIELDS(Label, _staticLabels);
    double _tipInterval = 180.0;

    ChattingTab _currentTab = kNormalChatting;
    int16_t _currentChannel = 1;
    double _showStartOutChatTime = -5.0;
    bool _bShowNotice = false;
    double _showNoticeTime = 0.0;
    std::string _heldNotice;
    double _lastSendTime = -5.0;
    double _tipTimer = 0.0;
    std::vector<std::string> _chatBlockList;
};

}  // namespace ff
