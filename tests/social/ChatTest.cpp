/*
 * Drives the chat window from outside: tests type lines, tap buttons and push server messages,
 * then read the packets sent, the world and guild lists and the one-line strip. The fixture shows
 * the chat, names the player Robin and loads a small slang table before a test body begins. Time
 * moves when a test calls Step or RunFor, which is how the send interval, the notice box and the
 * tips are timed. Cleaning a line, parsing a command and picking a tip row are also checked by
 * calling their functions directly.
 */
#include "core/account/UserInfo.h"
#include "core/text/PackagedTables.h"
#include "engine/assets/Asset.h"
#include "engine/platform/Settings.h"
#include "engine/text/ColorTags.h"
#include "lobby/LobbySignals.h"
#include "net/PacketManager.h"
#include "net/protocol/messages/Chat.h"
#include "social/chat/ChatRules.h"
#include "social/chat/ChattingUI.h"
#include "tests/support/GameTest.h"
#include "tests/support/engine/MemorySource.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChatTest : public GameTest {
protected:
    // The chat window is opened by its member initializer, so it exists before this body runs,
    // while the filter stays null until the table is added here. Row 2 of the table has an empty
    // text on purpose, for the check that an empty entry matches nothing.
    ChatTest() {
        const auto package = std::make_shared<MemorySource>();
        package->files["DataTable/Game/SlangText.txt"] = "UID\tText\r\n1\tbad\r\n2\t\r\n3\tgrim\r\n";
        SetPackage(package);
        filter = &Object::Create("Filter").Add<SlangTextTable>();
        // The broadcast test depends on this name to tell the player's own gains from those of
        // others.
        UserInfo::Instance->_nickName = "Robin";
        chat.Show();
        Step();
    }

    // The tour's overlay as the lobby tells the chat of it.
    static Object& TourOverlay(bool shown) {
        Object& overlay = Object::Create("TutorialOverlay");
        overlay.SetActive(shown);
        // The signals keep a pointer, so a test can switch the returned overlay on and off later
        // and the chat sees the change.
        Service<LobbySignals>().tutorialOverlay = &overlay;
        return overlay;
    }

    // Replaces whatever the input held. To send text that an earlier refusal left there, click the
    // button directly instead.
    void Say(std::string_view line) {
        chat.Owner().Find("_sendChatInput")->Get<TextInput>()->SetValue(line);
        chat.ChatSendButtonClick();
    }

    std::string Typed() const { return chat.Owner().Find("_sendChatInput")->Get<TextInput>()->Value(); }
    std::string World() const {
        // Colour tags are taken out so that tests can compare plain words.
        return StripColorTags(chat.Owner().Find("_normalChattingList")->Get<TextList>()->Text());
    }
    std::string Guild() const {
        return StripColorTags(chat.Owner().Find("_guildChattingList")->Get<TextList>()->Text());
    }
    // The tags stay in here, unlike in the lists, because tests also check the strip's colour.
    std::string Strip() const { return chat.Owner().Find("_outChatLabel")->Get<Label>()->Text(); }
    bool StripShown() const { return chat.Owner().Find("_outChatLine")->IsActiveSelf(); }
    bool IsShownAt(std::string_view name) const { return chat.Owner().Find(name)->IsActiveSelf(); }

    // Reads the packets, not the list on screen: a line sent is not shown until the server returns
    // it.
    std::vector<std::string> WorldLinesSent() const {
        std::vector<std::string> lines;
        for (const C2S_Chat& sent : Sent<C2S_Chat>()) {
            lines.push_back(sent.charString);
        }
        return lines;
    }

    SlangTextTable* filter = nullptr;
    ChattingUI& chat = Open<ChattingUI>("ChattingUI");
};

// Tags must be removed until none is left: taking [-] out of "ba[[-]-]d" leaves "ba[-]d", which
// still hides the word. A typed backslash and n count as a break just as a real newline does. A
// slang word becomes two stars whatever its length, the match minds upper and lower case, and [b]
// is not a tag that is removed.
TEST_F(ChatTest, MarkupAndBreaksGoBeforeTheFilterSoNoTagHidesAWord) {
    const struct {
        const char* typed;
        const char* sent;
    } cases[] = {
        {"ba[-]d", "**"},
        {"[ff0000]bad[-] and bad", "** and **"},
        {"b[ff0000]a[-]d", "**"},
        {"ba[[-]-]d", "**"},
        {"b\\na\\nd", "**"},
        {"ba\nd grim", "** **"},
        {"Bad", "Bad"},
        {"[00ff00]hello", "hello"},
        {"a [b]c[/b] d", "a [b]c[/b] d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CleanChatLine(c.typed, filter), c.sent);
    }
    EXPECT_EQ(CleanChatLine("fine words", filter), "fine words") << "the empty entry matches nothing";
}

TEST_F(ChatTest, ALineGoesToTheTabsChannelAtMostTwiceASecond) {
    Say("ba[-]d day");
    EXPECT_THAT(WorldLinesSent(), ElementsAre("** day"));
    EXPECT_EQ(Typed(), "");
    // At 0.3 seconds the line is refused and stays in the input; after 0.3 more, half a second has
    // passed and the same text goes out.
    RunFor(0.3f);
    Say("again");
    EXPECT_THAT(WorldLinesSent(), ElementsAre("** day")) << "too soon";
    EXPECT_EQ(Typed(), "again");
    RunFor(0.3f);
    chat.ChatSendButtonClick();
    EXPECT_THAT(WorldLinesSent(), ElementsAre("** day", "again"));
    EXPECT_EQ(World(), "") << "a line shows when the server sends it back";

    chat.ToggleChattingWIndow();
    Tap("_toggleTab2");
    // Gets past the interval since the last world line, so that the guild line is not refused for
    // being too soon.
    RunFor(0.6f);
    Say("guild time");
    EXPECT_EQ(LastSent<C2S_GuildChatting>().chat, "guild time");
    // Still two, so the guild line did not go to the world channel as well.
    EXPECT_EQ(Sent<C2S_Chat>().size(), 2u);
}

TEST_F(ChatTest, ABlockHidesWorldLinesForTheRunButNotGuildLines) {
    Say("/block Pip");
    // The second block must change nothing and just say that the name is blocked already.
    Say("/block Pip");
    EXPECT_EQ(Typed(), "/block Pip") << "a command leaves the input as it was";
    EXPECT_THAT(Sent<C2S_Chat>(), IsEmpty());
    EXPECT_EQ(Service<Settings>().GetInt("ChatBlock_Pip"), 1);

    Push(S2C_Chat{"Pip", "hello"});
    Push(S2C_GuildChatting{"Pip", "guild hello"});
    Push(S2C_Chat{"Tansy", "hi"});
    // Answers to commands go into the world list, in order with the chat lines. Pip's world line
    // is missing between them and Tansy's.
    EXPECT_EQ(World(), "You will not see Pip's lines until the game restarts.\nPip is already blocked.\nTansy:hi");
    EXPECT_EQ(Guild(), "Pip:guild hello");

    Say("/unblock Pip");
    Say("/unblock Pip");
    // An unknown command and a block without a name leave no line in the world list, which is why
    // the expected ending below runs straight from the unblock answers to Pip's new line.
    Say("/hide Pip");
    Say("/block");
    EXPECT_FALSE(Service<Settings>().Has("ChatBlock_Pip"));
    Push(S2C_Chat{"Pip", "back"});
    EXPECT_THAT(World(), testing::EndsWith("Pip is no longer blocked.\nPip is not on your block list.\nPip:back"));
}

TEST_F(ChatTest, ABlockedNameIsAKeyOfTheSettingsAndNeverAPath) {
    const std::string name = "../../x\"{0}";
    Say("/block " + name);
    // The name goes into the key unchanged, dots, slashes, quote and braces included, and the
    // block list gives back the same name without the prefix.
    EXPECT_EQ(Service<Settings>().GetInt("ChatBlock_../../x\"{0}"), 1);
    EXPECT_THAT(chat.BlockList(), ElementsAre(name));
    EXPECT_THAT(World(), testing::HasSubstr(name + "'s lines")) << "a name is an argument, never a format";
}

// Two blanks in a row make an empty part between them, so "/block  Pip" is a block with no name.
// Words after the first name are ignored, and a command in capitals counts as some other command.
TEST_F(ChatTest, CommandsSplitAtEveryBlank) {
    const struct {
        const char* line;
        std::optional<ChatCommandKind> kind;
        const char* nickname;
    } cases[] = {
        {"/block Pip", ChatCommandKind::kBlock, "Pip"}, {"/unblock Pip Tansy", ChatCommandKind::kUnblock, "Pip"},
        {"/block  Pip", ChatCommandKind::kBlock, ""},   {"/blockPip", std::nullopt, ""},
        {"/mute Pip", ChatCommandKind::kOther, "Pip"},  {"/BLOCK Pip", ChatCommandKind::kOther, "Pip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<ChatCommand> command = ParseChatCommand(c.line, "/block", "/unblock");
        // Stops here on a mismatch, so that the expected kind below is not read when it is empty.
        ASSERT_EQ(command.has_value(), c.kind.has_value());
        if (command) {
            EXPECT_EQ(command->kind, *c.kind);
            EXPECT_EQ(command->nickname, c.nickname);
        }
    }
}

// Players see channels 1 to 1000 while packets carry 0 to 999, so "1000" is sent as 999 and a
// reply of 41 shows as 42. "1" sends nothing because the player is in that channel already.
TEST_F(ChatTest, ChannelsRunFromOneToAThousand) {
    TextInput& field = *chat.Owner().Find("_channelInput")->Get<TextInput>();
    const struct {
        const char* typed;
        std::optional<int16_t> sent;
    } cases[] = {{"1", std::nullopt}, {"1001", std::nullopt}, {"0", std::nullopt}, {"1000", 999}, {"2", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this, a packet from an earlier case could pass or fail a later one.
        ForgetSent();
        field.SetValue(c.typed);
        chat.JoinChannelButtonClick();
        if (c.sent) {
            EXPECT_EQ(LastSent<C2S_JoinChattingChannel>().channelNumber, *c.sent);
        } else {
            EXPECT_THAT(Sent<C2S_JoinChattingChannel>(), IsEmpty());
        }
    }
    // The whole list is compared, so the two out-of-range numbers must not have added a line by
    // way of the button.
    EXPECT_EQ(World(), "You are already in this channel.");

    Push(S2C_JoinChattingChannel{kJoinChattingChannel_Success, 41});
    EXPECT_EQ(chat.CurrentChannel(), 42);
    EXPECT_EQ(field.Value(), "42");
    Push(S2C_JoinChattingChannel{kJoinChattingChannel_ChannelFull, 7});
    EXPECT_THAT(BoxText(), testing::HasSubstr("full"));
    TapOk();

    field.SetValue("70000");
    chat.OnChannelInputSubmit();
    EXPECT_THAT(World(), testing::EndsWith("Type a channel from 1 to 1000."));
    EXPECT_EQ(field.Value(), "");
}

// An empty text marks a broadcast that must add no line, whether for the way the thing was gained
// or for its id.
TEST_F(ChatTest, BroadcastsNameTheirRowsAndTheStripLeavesOutOnesOwnGains) {
    const struct {
        CPacket broadcast;
        const char* text;
    } cases[] = {
        {Encode(S2C_GetCardBroadCast{"Tansy", 1081, eGetCardBuyShopRuby}),
         "Tansy summoned ★1 Novice Tamsin with rubies!"},
        {Encode(S2C_GetCardBroadCast{"Tansy", 1081, eGetCard_MileageBox}), ""},
        {Encode(S2C_GetCardBroadCast{"Tansy", 999, eGetCardEvolution}), ""},
        {Encode(S2C_GetCardBroadCast{"Tansy", 2, eGetCard_HalloweenBox}), "Tansy opened a festival box and found"},
        {Encode(S2C_GetCardBroadCast{"Tansy", 77, eGetCard_HalloweenBox}), ""},
        {Encode(S2C_GetItemBroadCast{"Tansy", 102, eGetItemRefactory}), "Tansy reworked gear into ★2 Sturdy Sword!"},
        {Encode(S2C_GetItemBroadCast{"Tansy", 102, eGetItemEnchant}), ""},
        {Encode(S2C_ItemEnchantBroadCast{"Tansy", 102, 7}), "Tansy enhanced ★2 Sturdy Sword to +7!"},
        {Encode(S2C_ItemEnchantBroadCast{"Tansy", 9999, 7}), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case must start from an empty list, since the text is matched at its start.
        chat.Owner().Find("_normalChattingList")->Get<TextList>()->Clear();
        PacketManager::Instance->PushPacket(c.broadcast);
        EXPECT_THAT(World(), testing::StartsWith(c.text));
        // Any text starts with an empty one, so the match above proves nothing for the silent
        // cases; this check does.
        EXPECT_EQ(World().empty(), *c.text == '\0');
    }

    // Lets the strip shown for Tansy's gains run out; otherwise it would still be up when Robin's
    // gain is checked.
    RunFor(6.0f);
    EXPECT_FALSE(StripShown());
    Push(S2C_ItemEnchantBroadCast{"Robin", 102, 3});
    EXPECT_THAT(World(), testing::StartsWith("Robin enhanced"));
    EXPECT_FALSE(StripShown()) << "one's own gain";
}

TEST_F(ChatTest, ANoticeShowsEverywhereAndItsBoxGoesAfterFiveSeconds) {
    Push(S2C_Notice{"Maintenance at noon."});
    EXPECT_EQ(World(), "Maintenance at noon.");
    EXPECT_EQ(Guild(), "Maintenance at noon.");
    EXPECT_EQ(Strip(), "[ffff00]Maintenance at noon.[-]");
    EXPECT_TRUE(IsShownAt("_noticePanel"));
    // 4.5 and then 5.5 seconds lie on either side of the five-second limit.
    RunFor(4.5f);
    EXPECT_TRUE(IsShownAt("_noticePanel"));
    RunFor(1.0f);
    EXPECT_FALSE(IsShownAt("_noticePanel"));
    EXPECT_FALSE(StripShown());
}

// While the tour holds the screen its box would lie over what the tour points at, so it waits for the tour to let go
// and then stays its full five seconds; the lists and the strip take the notice at once.
TEST_F(ChatTest, ANoticeBoxWaitsWhileTheTourHoldsTheScreen) {
    Object& overlay = TourOverlay(true);
    Push(S2C_Notice{"Maintenance at noon."});
    EXPECT_EQ(World(), "Maintenance at noon.");
    EXPECT_EQ(Strip(), "[ffff00]Maintenance at noon.[-]");
    // Longer than the box's five seconds, so a timer that ran during the wait would have used them
    // up.
    RunFor(8.0f);
    EXPECT_FALSE(IsShownAt("_noticePanel"));

    overlay.SetActive(false);
    Step();
    EXPECT_TRUE(IsShownAt("_noticePanel"));
    EXPECT_EQ(chat.Owner().Find("_noticeLabel")->Get<Label>()->Text(), "[ffff00]Maintenance at noon.[-]");
    RunFor(4.5f);
    EXPECT_TRUE(IsShownAt("_noticePanel"));
    RunFor(1.0f);
    EXPECT_FALSE(IsShownAt("_noticePanel"));
}

TEST_F(ChatTest, ANoticeBoxAlreadyUpGoesWhenTheTourComesAndReturnsWhole) {
    Object& overlay = TourOverlay(false);
    Push(S2C_Notice{"Maintenance at noon."});
    // Three seconds are spent before the tour comes. The box still has to be up 4.5 seconds after
    // its return, so its time starts afresh and does not go on from the two that were left.
    RunFor(3.0f);
    overlay.SetActive(true);
    Step();
    EXPECT_FALSE(IsShownAt("_noticePanel"));

    RunFor(10.0f);
    overlay.SetActive(false);
    RunFor(4.5f);
    EXPECT_TRUE(IsShownAt("_noticePanel"));
    RunFor(1.0f);
    EXPECT_FALSE(IsShownAt("_noticePanel"));
}

// A scene change takes the box down for good: neither a box that was up nor one that waited for the tour comes back
// when the tour lets go in the new scene.
TEST_F(ChatTest, ASceneChangeEndsANoticeBoxAlsoOneThatWaitsForTheTour) {
    Object& overlay = TourOverlay(true);
    Push(S2C_Notice{"Maintenance at noon."});
    // Hiding and showing the chat stands for the scene change.
    chat.Hide();
    chat.Show();
    overlay.SetActive(false);
    RunFor(1.0f);
    EXPECT_FALSE(IsShownAt("_noticePanel"));

    // The tour is off now, so this box goes up at once and covers the second case. The overlay
    // then comes and goes after the scene change, which would bring the box back if it were only
    // set aside.
    Push(S2C_Notice{"Maintenance at one."});
    RunFor(1.0f);
    chat.Hide();
    chat.Show();
    overlay.SetActive(true);
    Step();
    overlay.SetActive(false);
    RunFor(1.0f);
    EXPECT_FALSE(IsShownAt("_noticePanel"));
}

// A busy channel keeps the last thousand lines to read back through, and no more.
TEST_F(ChatTest, TheWorldListKeepsTheNewestThousandLines) {
    for (int line = 1; line <= 1200; ++line) {
        Push(S2C_Chat{"Tansy", fmt::format("line {}", line)});
    }
    const auto& list = *chat.Owner().Find("_normalChattingList")->Get<TextList>();
    EXPECT_EQ(list.LineCount(), 1000u);
    // Of 1200 lines the oldest 200 are dropped, so the list begins at 201.
    EXPECT_THAT(World(), testing::StartsWith("Tansy:line 201\n"));
    EXPECT_THAT(World(), testing::EndsWith("\nTansy:line 1200"));
}

TEST_F(ChatTest, ALongLineEndsInDotsWithinTheStrip) {
    const std::string longLine(200, 'w');
    Push(S2C_Chat{"Tansy", longLine});
    EXPECT_TRUE(Strip().ends_with("..."));
    // Measured on the label's final text, so the dots must fit into the width too.
    EXPECT_LE(chat.Owner().Find("_outChatLabel")->Get<Label>()->PrintedSize().x, 530.0f);
    // Hangul takes several bytes a letter, so this covers shortening a line where bytes and
    // letters differ.
    Push(S2C_Chat{"민지", "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라마바사아"});
    EXPECT_TRUE(Strip().ends_with("..."));
    EXPECT_TRUE(Strip().starts_with("[ffffff]민지:가나다"));
}

// Rolls stay below one less than the row count: 13 rows give a limit of 12, and a roll of 12 is
// held to row 11. A single row is the exception and is still used, and with no rows there is no
// tip.
TEST_F(ChatTest, TipsComeEveryThreeMinutesAndNeverFromTheLastRow) {
    const struct {
        int count;
        int roll;
        std::optional<int> row;
    } draws[] = {{0, 0, std::nullopt}, {1, 0, 0}, {13, 0, 0}, {13, 11, 11}, {13, 12, 11}};
    for (const auto& draw : draws) {
        EXPECT_EQ(TipRow(draw.count, draw.roll), draw.row) << draw.count << " " << draw.roll;
    }
    EXPECT_EQ(TipRollLimit(13), 12);

    // 179 seconds and then 181 lie on either side of the three minutes.
    RunFor(179.0f, 0.5f);
    EXPECT_EQ(World(), "");
    RunFor(2.0f, 0.5f);
    EXPECT_THAT(World(), testing::StartsWith("Tip : "));
    EXPECT_TRUE(Strip().starts_with("[00dd00]Tip : "));
}

TEST_F(ChatTest, SceneChangesCloseTheWindowAndStopTheTimers) {
    chat.ToggleChattingWIndow();
    EXPECT_TRUE(chat.IsWindowOpen());
    chat.ToggleChattingWIndow();
    EXPECT_FALSE(chat.IsWindowOpen());
    // Left open on purpose, so that hiding has a window to close and showing the chat again can be
    // seen not to reopen it.
    chat.ToggleChattingWIndow();
    chat.Hide();
    EXPECT_FALSE(chat.IsShown());
    Push(S2C_Chat{"Tansy", "while away"});
    EXPECT_EQ(World(), "Tansy:while away") << "lines arrive while it is hidden";
    chat.Show();
    EXPECT_TRUE(chat.IsShown());
    EXPECT_FALSE(chat.IsWindowOpen());
}

}  // namespace
}  // namespace ff
