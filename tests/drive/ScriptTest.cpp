/*
 * Runs drive scripts against a player and checks both their effects and the wording of their
 * failures. Most cases use a small desk of widgets built in memory, whose callbacks count clicks,
 * raise a fault or log an error on demand. A script acts through the player, and its failure
 * arrives as an exception that FailureOf turns into text to compare. The later tests build players
 * of their own to cover texts named by key, wire traces, data folders, configured servers and
 * random play that repeats by seed.
 */
#include "tools/drive/Script.h"

#include <gmock/gmock.h>

#include "core/data/Table.h"
#include "core/tables/TextRows.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "net/Network.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Connection.h"
#include "server/Server.h"
#include "tests/support/engine/MemorySource.h"
#include "tools/drive/Player.h"

namespace ff::drive {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Lid lies at the same place as Under and covers it, and Far is beyond the right edge. The list is
// two cells high and holds six rows, so some are always out of view. Names count from zero and
// labels from one: Row[0] reads "Row 1".
constexpr std::string_view kLayout = R"(
<UiRoot component="Desk">
  <Button name="Ok" text="[ff0000]All [-]good" position="-400 200" click="Count"/>
  <Button name="Hidden" active="false"/>
  <Button name="Far" position="900 0"/>
  <Button name="Under" position="-400 0"/>
  <HitArea name="Lid" size="300 100" position="-400 0"/>
  <Button name="Broken" position="-400 -200" click="Break"/>
  <Input name="Field" width="300" position="0 300" submit="Count"/>
  <ScrollArea name="List" size="300 200" position="300 0">
    <LayoutTable cell="300 100"><CheckBox repeat="6" name="Row" text="Row $n" size="300 100"/></LayoutTable>
  </ScrollArea>
</UiRoot>)";

// The callbacks are found by name, from click and submit in the layout and from the script's call
// command, so renaming one means changing those strings too.
class Desk : public Single<Desk> {
public:
    CALLBACK(Count);
    CALLBACK(Break);
    CALLBACK(Complain);

    // Frame numbers rather than a plain count, so that two runs can be compared by when each click
    // landed.
    std::vector<int64_t> countedFrames;
};

void Desk::Count() {
    countedFrames.push_back(Time::FrameCount());
}

void Desk::Break() {
    // No atlas holds this sprite, so the press raises a fault. That fails a script which has not
    // announced it, unlike the error that Complain logs.
    Owner().GetInChildren<Sprite>()->SetSpriteName("no_such_sprite");
}

void Desk::Complain() {
    Log::Error("The desk wobbles");
}

REGISTER_COMPONENT(Desk);

void SetDesk() {
    auto source = std::make_shared<MemorySource>();
    source->files["Desk.xml"] = kLayout;
    // The copy gets the name Desk(Clone), which is how scripts and failure messages refer to it.
    Instantiate(Asset{source, "Desk.xml"});
}

// Empty when the script succeeds.
std::string FailureOf(Player& player, std::string_view script) {
    try {
        RunScript(player, script);
        // Inside the try, so that a failure which shows only at the end of the run is returned
        // like any other.
        player.Finish();
        return {};
    } catch (const Failure& failure) {
        return failure.what();
    }
}

class Scripts : public testing::Test {
protected:
    // The body runs once the members are built, so the desk is placed in the world of a player
    // that already exists.
    Scripts() { SetDesk(); }

    // Declared before the player because its path goes into the player's options. It is also
    // destroyed after the player, which still has its trace file there.
    TemporaryFolder folder;
    Player player{
        {.shotsFolder = folder.Path(), .size = {800, 360}, .wireTraceFile = folder.Path() / "wire", .scene = ""}};
};

TEST_F(Scripts, PlayThroughTheRealWidgets) {
    EXPECT_EQ(FailureOf(player, R"(
        # A comment, and one after a command.
        tap Desk/Ok  # once
        tap @Count
        expect text Ok "All good"
        type Field first
        type Field "둘째 #2"
        key enter
        expect text Field "둘째 #2"
        expect not reachable Row[3]
        drag List 0 200
        tap List/Row[3]
        expect on Row[3]
        expect not on Row[2]
        wheel List 2
        until reachable Row[0] within 1
        expect hidden Hidden
        shot desk)"),
              "");
    // One from the tap by name, one from the tap by callback, and one from Enter, which submits
    // the field to the same callback.
    EXPECT_EQ(Desk::Instance->countedFrames.size(), 3u);
    // The picture keeps the shape of 16 to 9: a height of 360 gives a width of 640, not the 800 of
    // the window.
    EXPECT_EQ(Image::Decode(ReadFile(folder.Path() / "desk.png").value_or(""), "shot").value().width, 640);
    // Places are in layout units with the centre at 640, 360. Ok sits at -400, 200, so its centre
    // is 240, 560 and its corner, half of 196x64 away, is 142, 528. Rows out of view and hidden
    // widgets are left out.
    EXPECT_THAT(DescribeScreen(), AllOf(HasSubstr("Ok (142 528 196x64)"), HasSubstr("\"Row 1\""),
                                        Not(HasSubstr("Row 6")), Not(HasSubstr("Hidden"))));
}

TEST_F(Scripts, FailWithTheLineAndTheReason) {
    // A file that includes itself, which must be reported rather than followed for ever.
    const std::string circle = (folder.Path() / "circle.play").string();
    ReplaceFile(circle, "include circle.play");
    // All cases share one player, so a failed script must leave it fit for the next. The empty
    // first line of the first case shows that blank lines count in the line number. The nan case
    // matters because it parses as a number but has no order, so it cannot serve as a limit.
    const std::pair<std::string, const char*> cases[] = {
        {"\n tap Hidden", "script:2: tap Hidden\nHidden is hidden"},
        {"tap Nothing", "is not there"},
        {"tap Far", "is off screen"},
        {"tap Row[5]", "is off screen"},
        {"tap Under", "is covered by Desk(Clone)/Lid"},
        {"type Ok hello", "takes no text"},
        {"expect text Ok \"All\"", "it is not so"},
        {"until shown Hidden within 0.5", "0.5 seconds passed"},
        {"expect sent C2S_Typo", "no message named"},
        {"wait soon", "not a fitting number"},
        {"until shown Hidden within nan", "not a fitting number"},
        {"wait 0 please", "one word too many"},
        {"server dance", "no such command"},
        {"type Field \"open", "quote is not closed"},
        {"include " + circle, "circle"},
        {"tap Broken", "no_such_sprite"},
        {"expect fault \"something else\"", "never came"},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT(FailureOf(player, script), HasSubstr(reason)) << script;
    }
    // The same press as in the failing case, but the fault is announced before the tap that raises
    // it, so the script passes.
    EXPECT_EQ(FailureOf(player, "expect fault no_such_sprite\ntap Broken"), "");
}

// An error fails no script by itself, since a game prepared for it carries on, but a script can check that none came.
TEST_F(Scripts, SeeTheErrorsLoggedSinceTheLastForget) {
    EXPECT_EQ(FailureOf(player, R"(
        expect not logged wobbles
        call Desk(Clone) Complain
        expect logged "desk wobbles"
        expect not logged "desk creaks"
        forget
        expect not logged wobbles)"),
              "");
    // Needs a complaint of its own, as the script above ended with the log forgotten.
    EXPECT_THAT(FailureOf(player, "call Desk(Clone) Complain\nexpect not logged wobbles"), HasSubstr("it is not so"));
}

TEST_F(Scripts, SettingsAndTheCalendarOutlastARelaunch) {
    RunScript(player, "setting Number 23\nsetting Text \"23\"\nclock +86400\nwait 2.5\nrelaunch");
    // Relaunching clears the world, the desk with it. The settings stay and keep their kinds: the
    // bare 23 is a number, the quoted one a text.
    EXPECT_FALSE(Desk::Instance);
    EXPECT_EQ(Service<Settings>().GetInt("Number"), 23);
    EXPECT_EQ(Service<Settings>().GetString("Text"), "23");
    // One day set forward plus 2.5 seconds waited, cut to whole seconds: 86400 + 2.
    EXPECT_EQ(Time::UnixSeconds(), 1767614400 + 86402);
}

TEST_F(Scripts, TalkToTheServerWhileTheClockIsHeld) {
    // The desk brings no connection, so the two components are made by hand and every address is
    // pointed at the player's own server.
    auto& network = Object::Create("Network").Add<Network>();
    Object::Create("PacketManager").Add<PacketManager>();
    network._connectServerIP.fill("127.0.0.1");
    network._connectServerPort.fill(player.GetServer().LoginPort());
    network.ConnectLoginServer();
    player.Until([&] { return network.IsConnect(); }, "it is connected", 0.1f);

    // Queued with no frame in between, so the script first sees the message sent but unanswered.
    // Waiting 0.017 seconds, about one frame at 60 a second, lets the answer in. Looking at an
    // answer does not use it up, but the next action, here a tap, starts the record afresh.
    Send(C2S_Connect_LoginServer{});
    EXPECT_EQ(FailureOf(player, R"(
        expect sent C2S_Connect_LoginServer
        expect not received S2C_Connect_LoginServer
        wait 0.017
        expect received S2C_Connect_LoginServer
        expect received S2C_Connect_LoginServer
        tap Ok
        expect not received S2C_Connect_LoginServer)"),
              "");
    // One message out, then one or more back, each as a line of hex behind its direction.
    EXPECT_THAT(ReadFile(folder.Path() / "wire").value_or(""), testing::MatchesRegex("> [0-9a-f]+\n(< [0-9a-f]+\n)+"));
}

// A text named by its key is looked for in the language that the game speaks, so that one script serves all three.
TEST(TextKeys, NameTheTextInTheGamesLanguage) {
    Player player({.size = {640, 360}});
    // The setting is made before the title is shown. The last line puts key in quotes, which makes
    // it ordinary text and not the word that introduces a key.
    EXPECT_EQ(FailureOf(player, R"(
        setting VORQ_Lang 23
        until shown MainTitleUI/Label_Touch
        expect text MainTitleUI/Label_Touch key TouchtheScreen
        expect not contains MainTitleUI/Label_Touch "Touch"
        expect not text MainTitleUI/Label_Touch "key")"),
              "");
    EXPECT_THAT(FailureOf(player, "expect text MainTitleUI/Label_Touch key NoSuchText"),
                HasSubstr("no text has the key NoSuchText"));

    std::vector<RowPtr<GameMessage>> texts = Table<GameMessage>::DataList();
    // A row that has a key but no words. An empty text is contained in every label, so unless this
    // is refused the expectation would pass without checking anything.
    auto wordless = std::make_shared<GameMessage>();
    wordless->ID = 999999;
    wordless->Name = "WordlessText";
    texts.push_back(wordless);
    Table<GameMessage>::SetDataList(std::move(texts));
    EXPECT_THAT(FailureOf(player, "expect contains MainTitleUI/Label_Touch key WordlessText"),
                HasSubstr("the key WordlessText has no text in this language"));
}

TEST(WireTrace, IsTheSameByteForByteForTheSameSeed) {
    const TemporaryFolder folder;
    const auto run = [file = folder.Path() / "wire"] {
        Player player({.wireTraceFile = file});
        RunScript(player, "login new\nuntil received S2C_UserInfo");
        // Read while the player is still alive, so the trace must reach the file as it goes and
        // not only at closing. Both runs use the same path, and the first content is already
        // copied when the second begins.
        return ReadFile(file).value();
    };
    EXPECT_EQ(run(), run());
}

// A player that is killed cannot remove its temporary folder, so one that is given a data folder makes none.
TEST(DataFolder, IsTemporaryOnlyWhenNoneIsGiven) {
    const TemporaryFolder folder;
    const std::filesystem::path temporary = folder.Path() / "tmp";
    std::filesystem::create_directories(temporary);
    const char* outer = std::getenv("TMPDIR");
    // Copied at once, because the pointer from getenv may no longer hold after setenv.
    const std::string restored = outer ? outer : "";
    setenv("TMPDIR", temporary.c_str(), 1);

    std::optional<Player> player;
    player.emplace(PlayerOptions{.dataFolder = folder.Path() / "data", .scene = ""});
    const bool madeNone = std::filesystem::is_empty(temporary);
    // emplace destroys the former player before it builds the next, so the one entry counted
    // afterwards belongs to this player alone.
    player.emplace(PlayerOptions{.scene = ""});
    const auto made = std::distance(std::filesystem::directory_iterator(temporary), {});
    player.reset();
    const bool removedIt = std::filesystem::is_empty(temporary);

    // Put back before the results are checked. A variable that was unset is removed again, since
    // an empty one is not the same thing.
    outer ? setenv("TMPDIR", restored.c_str(), 1) : unsetenv("TMPDIR");
    EXPECT_TRUE(madeNone);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(removedIt);
}

// The servers of a configuration file are not the stand-in, so nothing can be arranged on them.
TEST(OtherServers, RefuseWhatOnlyTheStandInCanArrangeAndSaySo) {
    const TemporaryFolder folder;
    ReplaceFile(folder.Path() / "config.json", R"({"configurationHost": "http://127.0.0.1:9"})");
    Player player({.dataFolder = folder.Path(), .configFile = folder.Path() / "config.json", .scene = ""});
    for (const std::string_view script : {"login new", "login veteran", "server gold 5"}) {
        EXPECT_THAT(FailureOf(player, script), HasSubstr("log in with plain `login`")) << script;
    }
}

TEST(Monkey, RepeatsItselfForTheSameSeedOnly) {
    const auto run = [](uint64_t seed) {
        Player player({.seed = seed, .scene = ""});
        SetDesk();
        // Random presses would sooner or later hit this button, and its fault would end the run.
        Object::FindActive("Broken")->Destroy();
        player.Monkey(60);
        return Desk::Instance->countedFrames;
    };
    const std::vector<int64_t> first = run(5);
    // Two empty lists would be equal as well, so the comparison needs at least one counted click.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(5), first);
    EXPECT_NE(run(6), first);
}

}  // namespace
}  // namespace ff::drive
