/*
 * Moves text between the player's input, the server and four places on screen: the world list, the
 * guild list, the strip and the notice box. OnCreated registers the message handlers, which turn
 * messages into lines and pass them to AddChat, AddGuildChat, OutChatLineAddChat and ShowNotice.
 * Typed lines go the other way through ChatSendButtonClick, which runs a command locally or sends
 * the cleaned line to the chat of the current tab. RunCommand changes _chatBlockList, and S2C_Chat
 * drops lines by it. Update ends the strip and the box by real time, holds the box back during the
 * tour and brings up the tips.
 */
#include "social/chat/ChattingUI.h"

#include <algorithm>
#include <charconv>

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/ResultText.h"
#include "core/loading/LoadingUI.h"
#include "core/tables/GuideRows.h"
#include "core/text/PackagedTables.h"
#include "core/text/Texts.h"
#include "engine/anim/Spring.h"
#include "engine/base/Random.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "engine/ui/ToggleList.h"
#include "lobby/LobbySignals.h"
#include "lobby/UserInfoUI.h"
#include "modes/ModeSignals.h"
#include "net/Requests.h"
#include "net/protocol/messages/Chat.h"
#include "screens/navigation/Navigation.h"
#include "social/FixedTexts.h"
#include "social/chat/ChatRules.h"

namespace ff {
namespace {

// Only y differs between the two points, so the strip slides straight through 98 units; z is taken
// from the start for both.
constexpr Vec3 kOutChatStart{365.0f, 378.0f, 0.0f};
constexpr Vec2 kOutChatEnd{365.0f, 280.0f};
constexpr float kOutChatSpring = 10.0f;
constexpr float kBackgroundMargin = 10.0f;
// Once a line has been cut, three of these four are the dots of the pass before, so each pass
// costs one more character: "abcdefgh" becomes "abcd...", then "abc...".
constexpr size_t kCutCodePoints = 4;
constexpr std::string_view kEllipsis = "...";

// Two labels to a tab, then the channel's.
constexpr std::string_view kFixedKeys[] = {"ChattingUI_NormalChating", "ChattingUI_NormalChating",
                                           "ChattingUI_GuildChating", "ChattingUI_GuildChating",
                                           "ChattingUI_ChannelMove"};

constexpr ResultText kJoinRefusals[] = {
    {kJoinChattingChannel_OverChannel, "ChattingUI_WrongChannel_Message"},
    {kJoinChattingChannel_ChannelFull, "ChattingUI_MaxMemberThisChannel_Message"},
};

// Whole characters, so that no letter of a longer script is cut in half.
void DropLastCodePoints(std::string& text, size_t count) {
    for (; count > 0 && !text.empty(); --count) {
        size_t end = text.size() - 1;
        // In UTF-8 every byte after the first of a character has the form 10xxxxxx, so this steps
        // back to the first byte. For the bytes EA B0 80 it passes 80 and B0, stops at EA, and all
        // three are erased together.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text.erase(end);
    }
}

// None unless the whole text is one number that fits 16 bits: "12a" leaves a letter over, "40000"
// is too large, and an empty text holds no digits. Zero and negative numbers do pass, so the
// caller has to check the range.
std::optional<int16_t> ReadChannel(std::string_view text) {
    int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

REGISTER_COMPONENT(ChattingUI);

void ChattingUI::OnCreated() {
    _noticePanel->SetActive(false);
    AddHandler(this, &ChattingUI::S2C_JoinChannel);
    AddHandler(this, &ChattingUI::S2C_Chat);
    AddHandler(this, &ChattingUI::Recv_S2C_GuildChatting);
    AddHandler(this, &ChattingUI::S2C_Notice);
    AddHandler(this, &ChattingUI::S2C_GetCardBroadCast);
    AddHandler(this, &ChattingUI::S2C_GetItemBroadCast);
    AddHandler(this, &ChattingUI::S2C_ItemEnchantBroadCast);
    JoinBackKey(BackKeyWindow::kChat, *_chattingWindowUI, [this] { HideChattingWIndow(); });
    Service<SceneChangeSignals>().setChatShown.Connect(*this, &ChattingUI::SetShown);
    Service<LobbySignals>().toggleChat.Connect(*this, &ChattingUI::ToggleChattingWIndow);
    Service<ModeSignals>().resultOpening.Connect(*this, &ChattingUI::HideChattingWIndow);
    _chattingWindowUI->SetActive(false);
    // The object starts inactive; the setChatShown signal brings it up through Show.
    Owner().SetActive(false);
}

void ChattingUI::OnStarted() {
    _bShowNotice = false;
    _noticePanel->SetActive(false);
    SetFixedTexts(_staticLabels, kFixedKeys);
    _channelInput->SetPlaceholder(GameText("ChattingUI_ChannelInput"));
    _sendChatInput->SetPlaceholder(GameText("ChattingUI_PlaeaseChatInput"));
}

// Closes the window without emitting boardClosed, unlike HideChattingWIndow.
void ChattingUI::Hide() {
    _chattingWindowUI->SetActive(false);
    Screen::Hide();
}

void ChattingUI::Show() {
    Screen::Show();
    _chattingWindowUI->SetActive(false);
    _noticePanel->SetActive(false);
    // A scene change ends the box, also one that waits for the tour.
    _heldNotice.clear();
}

void ChattingUI::ToggleChattingWIndow() {
    if (_chattingWindowUI->IsActiveSelf()) {
        HideChattingWIndow();
        return;
    }
    _chattingWindowUI->SetActive(true);
    // _currentTab outlives the closing of the window, so it opens again on the tab last used.
    SwitchOn(_toggleTab, _currentTab);
}

void ChattingUI::HideChattingWIndow() {
    _chattingWindowUI->SetActive(false);
    // Goes out even when the window was already closed, which can happen when resultOpening calls
    // this.
    Service<LobbySignals>().boardClosed.Emit();
}

void ChattingUI::OnCloseButtonClick() {
    HideChattingWIndow();
}

// --- Sending

void ChattingUI::OnChatInputSubmit() {
    ChatSendButtonClick();
}

void ChattingUI::ChatSendButtonClick() {
    const double now = Time::RealNow();
    // A line sent at 10.0 makes a click at 10.3 do nothing, and the text stays in the field; from
    // 10.5 on it can go. _lastSendTime starts below zero so that the first line need not wait even
    // if the clock starts at zero.
    if (now - _lastSendTime < kSendInterval) {
        return;
    }
    const std::string typed = _sendChatInput->Value();
    if (typed.empty()) {
        return;
    }
    // Commands branch off before the cleaning, so RunCommand gets the name exactly as typed,
    // without masked words.
    if (typed.front() == '/') {
        RunCommand(typed);
        return;
    }
    const std::string line = CleanChatLine(typed, SlangTextTable::Instance.Get());
    if (_currentTab == kGuildChatting) {
        Send<C2S_GuildChatting>(line);
    } else {
        Send<C2S_Chat>(line);
    }
    // Only a line that was sent restarts the wait; empty input and commands leave it as it was.
    _lastSendTime = now;
    _sendChatInput->SetValue("");
}

// The block list lasts for the run: what is written to the settings is never read back.
void ChattingUI::RunCommand(std::string_view line) {
    const std::optional<ChatCommand> command =
        ParseChatCommand(line, GameText("ChattingUI_Blocking"), GameText("ChattingUI_UnBlocking"));
    if (!command) {
        return;
    }
    const std::string& nickname = command->nickname;
    // Names are compared exactly, here and in S2C_Chat. The search runs before the switch because
    // both commands depend on it: blocking needs the name absent, which keeps the list free of
    // duplicates, and unblocking needs it present. Changing the list invalidates this iterator, so
    // nothing may use it after push_back or erase.
    const auto blocked = std::ranges::find(_chatBlockList, nickname);
    Settings& settings = Service<Settings>();
    switch (command->kind) {
        case ChatCommandKind::kBlock:
            if (blocked != _chatBlockList.end()) {
                AddChat(GameText("ChattingUI_AlreadyBlocked_Message", nickname));
                return;
            }
            settings.SaveInt(ChatBlockKey(nickname), 1);
            _chatBlockList.push_back(nickname);
            AddChat(GameText("ChattingUI_BlockedChat_Message", nickname));
            return;
        case ChatCommandKind::kUnblock:
            if (blocked == _chatBlockList.end()) {
                AddChat(GameText("ChattingUI_NoneBlockChatList_Message", nickname));
                return;
            }
            settings.Remove(ChatBlockKey(nickname));
            settings.Save();
            AddChat(GameText("ChattingUI_UnBlocked_Message", nickname));
            _chatBlockList.erase(blocked);
            return;
        case ChatCommandKind::kOther:
            return;
    }
}

// --- Channels and tabs

void ChattingUI::JoinChannelButtonClick() {
    const std::string typed = _channelInput->Value();
    const std::optional<int16_t> channel = typed.empty() ? std::nullopt : ReadChannel(typed);
    if (!channel) {
        return;
    }
    // Checked before the range, so asking for the channel the player is already in gives a message
    // and no request. Other numbers outside 1 to kLastChannel are dropped here without a word.
    if (*channel == _currentChannel) {
        AddChat(GameText("ChattingUI_NoneCurrentChanel1To1000_Message"));
    } else if (*channel >= 1 && *channel <= kLastChannel) {
        // Channels count from 1 on screen and from 0 in the messages: typing 25 sends 24, and a
        // reply of 24 is shown as 25 by S2C_JoinChannel.
        Send<C2S_JoinChattingChannel>(static_cast<int16_t>(*channel - 1));
    }
}

void ChattingUI::OnChannelInputSubmit() {
    const std::string typed = _channelInput->Value();
    if (!typed.empty() && !ReadChannel(typed)) {
        AddChat(GameText("ChattingUI_EnterBetween1To1000_Message"));
        _channelInput->SetValue("");
    }
}

void ChattingUI::S2C_JoinChannel(const S2C_JoinChattingChannel& reply) {
    if (reply.result == kJoinChattingChannel_Success) {
        // The channel changes only here, on the server's word, so a refused request leaves
        // _currentChannel as it was.
        _currentChannel = static_cast<int16_t>(reply.channelNumber + 1);
        _channelInput->SetValue(std::to_string(_currentChannel));
        AddChat(GameText("ChattingUI_EnterChannel_Message", _currentChannel));
        return;
    }
    ShowResultText(kJoinRefusals, reply.result);
}

void ChattingUI::ChangeChattingTab() {
    const std::optional<int> tab = ChosenIndex(_toggleTab);
    if (!tab) {
        return;
    }
    // The order of the toggles must match ChattingTab, since the index is compared with its
    // values. The setting also decides where ChatSendButtonClick sends.
    _currentTab = *tab == kGuildChatting ? kGuildChatting : kNormalChatting;
    _normalChattingList->Owner().SetActive(_currentTab == kNormalChatting);
    _guildChattingList->Owner().SetActive(_currentTab == kGuildChatting);
}

// --- What arrives

void ChattingUI::S2C_Chat(const ff::S2C_Chat& message) {
    // Leaving here keeps a blocked player's line off the strip as well as out of the list.
    if (std::ranges::find(_chatBlockList, message.nickName) != _chatBlockList.end()) {
        return;
    }
    const std::string line = Format("[ffffff]{0}:{1}", message.nickName, message.charString);
    AddChat(line);
    OutChatLineAddChat(line);
}

// Guild lines are not held against the block list.
void ChattingUI::Recv_S2C_GuildChatting(const ff::S2C_GuildChatting& message) {
    const std::string line = GameText("ChattingUI_Guild", message.nickName, message.charString);
    AddGuildChat(line);
    OutChatLineAddChat(line);
}

// Inside the class the plain name S2C_Notice means this method, so the message type needs its ff::
// here and in the handlers like it.
void ChattingUI::S2C_Notice(const ff::S2C_Notice& message) {
    const std::string line = "[ffff00]" + message.text + "[-]";
    AddChat(line);
    AddGuildChat(line);
    OutChatLineAddChat(line);
    ShowNotice(line);
}

void ChattingUI::S2C_GetCardBroadCast(const ff::S2C_GetCardBroadCast& message) {
    AddBroadcast(message.nickName, BroadcastText(message));
}

void ChattingUI::S2C_GetItemBroadCast(const ff::S2C_GetItemBroadCast& message) {
    AddBroadcast(message.nickName, BroadcastText(message));
}

void ChattingUI::S2C_ItemEnchantBroadCast(const ff::S2C_ItemEnchantBroadCast& message) {
    AddBroadcast(message.nickName, BroadcastText(message));
}

// The player's own gains are listed but kept off the strip.
void ChattingUI::AddBroadcast(const std::string& nickname, const std::string& text) {
    if (text.empty()) {
        return;
    }
    AddChat(text);
    if (nickname != UserInfo::Instance->_nickName) {
        OutChatLineAddChat(text);
    }
}

void ChattingUI::AddChat(std::string_view text) {
    _normalChattingList->Add(text);
}

void ChattingUI::AddGuildChat(std::string_view text) {
    _guildChattingList->Add(text);
}

// --- The strip and the notice box

void ChattingUI::OutChatLineAddChat(std::string_view text) {
    // The slide plays only when the strip was hidden. A line that comes while it is up replaces
    // the text in place and, through the time set at the end, gives the strip its full stay again.
    if (!_outChatLine->IsActiveSelf()) {
        _outChatLine->SetActive(true);
        _outChatLine->SetLocalPosition(kOutChatStart);
        Spring::Begin(*_outChatLine, Vec3(kOutChatEnd, kOutChatStart.z), kOutChatSpring);
    }
    std::string shown(text);
    _outChatLabel->SetText(shown);
    // The width is known only once the label has the text, so every cut is set and measured again.
    // The size check ends the loop when nothing but the dots is left, even if those were still too
    // wide.
    while (_outChatLabel->PrintedSize().x > kOutChatWidthLimit && shown.size() > kEllipsis.size()) {
        DropLastCodePoints(shown, kCutCodePoints);
        shown += kEllipsis;
        _outChatLabel->SetText(shown);
    }
    _outChatLineBack->SetWidth(std::floor(_outChatLabel->PrintedSize().x) + kBackgroundMargin);
    _showStartOutChatTime = Time::RealNow();
}

void ChattingUI::ShowNotice(std::string_view text) {
    if (UserInfoUI::IsTutorialShown()) {
        // Only the newest held notice is kept; a second one during the tour replaces the first.
        _heldNotice = text;
        HideNotice();
        return;
    }
    _heldNotice.clear();
    _noticePanel->SetActive(true);
    _noticeLabel->SetText(text);
    // The text has to be set before this, because the height follows the printed text while the
    // width is fixed.
    _noticeBG->SetSize({kNoticeWidth, _noticeLabel->PrintedSize().y + kBackgroundMargin});
    _bShowNotice = true;
    _showNoticeTime = Time::RealNow();
}

void ChattingUI::HideNotice() {
    _noticePanel->SetActive(false);
    _bShowNotice = false;
}

// A box already up when the tour takes the screen goes too, and comes back whole afterwards.
void ChattingUI::HoldNoticeForTheTour() {
    const bool tour = UserInfoUI::IsTutorialShown();
    // Show hides the panel but leaves _bShowNotice set, so the panel is checked too; otherwise a
    // box ended by a scene change would return after the tour.
    if (tour && _bShowNotice && _noticePanel->IsActiveSelf()) {
        ShowNotice(std::string(_noticeLabel->Text()));
    } else if (!tour && !_heldNotice.empty()) {
        // ShowNotice clears _heldNotice before it sets the label, so it must be given a copy and
        // not a view of that string. The box then gets its full time anew.
        ShowNotice(std::string(_heldNotice));
    }
}

void ChattingUI::Update() {
    // Comes before the time checks, so a box still up when the tour begins is put aside before it
    // can expire in the same frame.
    HoldNoticeForTheTour();
    const double now = Time::RealNow();
    if (_outChatLine->IsActiveSelf() && now - _showStartOutChatTime >= kShowOutChatInterval) {
        _outChatLine->SetActive(false);
    }
    if (_bShowNotice && now - _showNoticeTime > kShowNoticeInterval) {
        HideNotice();
    }
    if (now - _tipTimer > _tipInterval) {
        _tipTimer = now;
        ShowTip();
    }
}

// An empty tip table shows nothing.
void ChattingUI::ShowTip() {
    const std::vector<RowPtr<TipInfo>>& tips = Table<TipInfo>::TableList();
    const int count = static_cast<int>(tips.size());
    // With no tips there is no draw, and the 0 only fills the argument; TipRow then gives none.
    const std::optional<int> row = TipRow(count, count > 0 ? Service<Random>().Range(0, TipRollLimit(count)) : 0);
    if (!row) {
        return;
    }
    const std::string line = Format("[00dd00]Tip : {0}[-]", tips[*row]->TipString);
    AddChat(line);
    OutChatLineAddChat(line);
}

}  // namespace ff
