// Every page and pop-up that the lobby opens, and the main screens of a new player, in English, Korean and
// Indonesian: no text may run past its box, leave the screen or lie over another text or a button.
#include <gtest/gtest.h>

#include "tools/bench/Pages.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff::drive {
namespace {

struct Language {
    const char* name;
    int setting;
};

constexpr Language kLanguages[] = {{"English", 10}, {"Korean", 23}, {"Indonesian", 20}};

// What a player accepts as it is, each with the reason.
constexpr char kExceptions[] =
    " except _outChatLine \"the chat's passing line slides in over whatever is open for a few seconds, and taps go "
    "through it\"";
// The ways that a veteran always finds open; the others come only on some days.
constexpr size_t kAlwaysOpen = 60;

// Runs the check where the player stands, and notes what it finds under that name.
void Check(Player& player, std::string_view where, std::string& found) {
    try {
        RunScript(player, fmt::format("wait 0.5\nfits{}", kExceptions));
    } catch (const Failure& failure) {
        found += fmt::format("{}: {}\n", where, failure.what());
    }
}

class TextsFit : public testing::TestWithParam<Language> {};

TEST_P(TextsFit, OnEveryPageOfTheVeteran) {
    Player player;
    RunScript(player, fmt::format("setting VORQ_Lang {}\nlogin veteran", GetParam().setting));
    std::string found;
    Check(player, "the main lobby", found);
    size_t visited = 0;
    for (const bench::PageWay& page : bench::LobbyPages()) {
        if (!bench::PressTowards(player, page)) {
            continue;
        }
        bench::LetGo(player, page);
        bench::ExpectOpened(player, page);
        Check(player, page.shows, found);
        bench::Leave(player, page);
        ++visited;
    }
    EXPECT_EQ(found, "");
    EXPECT_GE(visited, kAlwaysOpen);
    player.Finish();
}

TEST_P(TextsFit, OnTheMainScreensOfANewPlayer) {
    Player player;
    RunScript(player, fmt::format("setting VORQ_Lang {}\nlogin new", GetParam().setting));
    std::string found;
    Check(player, "the main lobby", found);
    for (const char* tap : {"Button_Hero", "Button_Battle", "Button_Shop", "Button_Mission", "Button_Guild"}) {
        RunScript(player, fmt::format("tap {}", tap));
        Check(player, tap, found);
        RunScript(player, "home");
    }
    EXPECT_EQ(found, "");
    player.Finish();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ff::drive
