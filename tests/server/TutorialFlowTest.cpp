#include "core/tables/GuideRows.h"
#include "net/protocol/messages/Account.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using TutorialFlow = RealmTest;

constexpr int64_t kAllDone = 0x7FFFFFFF;

std::vector<int> ScenariosInTables(const TableSet& tables) {
    std::vector<int> scenarios;
    for (const RowPtr<TutorialTableData>& row : tables.Rows<TutorialTableData>()) {
        if (std::ranges::find(scenarios, row->Scenario) == scenarios.end()) {
            scenarios.push_back(row->Scenario);
        }
    }
    return scenarios;
}

// A new player has exactly the scenarios of the tables to play, and the mark of the whole tutorial still to earn;
// clearing each of them, in any order and some twice, reaches all done, which the next greeting repeats.
TEST_F(TutorialFlow, ANewPlayerClearsTheScenariosOfTheTablesUpToAllDone) {
    const std::vector<int> scenarios = ScenariosInTables(*tables);
    ASSERT_FALSE(scenarios.empty());
    const int64_t uid = LogIn("guest").loginAccountInfo.at(0)._uid;
    int64_t mask = Greet("guest", uid).tutorial;
    for (int scenario = 0; scenario < 30; ++scenario) {
        const bool inTables = std::ranges::find(scenarios, scenario) != scenarios.end();
        EXPECT_EQ((mask >> scenario & 1) == 0, inTables) << scenario;
    }
    EXPECT_EQ(mask >> 30, 0);

    for (auto scenario = scenarios.rbegin(); scenario != scenarios.rend(); ++scenario) {
        EXPECT_EQ(mask >> 30, 0);
        mask = Ask<S2C_TutorialClear>(C2S_TutorialClear{*scenario}).tutorial;
        EXPECT_NE(mask >> *scenario & 1, 0);
    }
    EXPECT_EQ(mask, kAllDone);
    EXPECT_EQ(Ask<S2C_TutorialClear>(C2S_TutorialClear{scenarios.front()}).tutorial, kAllDone);
    EXPECT_EQ(Greet("guest", uid).tutorial, kAllDone);
}

TEST_F(TutorialFlow, AClearOutsideTheScenariosChangesNothingAndTheVeteranIsDone) {
    Enter(StartingAccount::kVeteran);
    EXPECT_EQ(Current().progress.tutorial, kAllDone);
    Edit([](Request& request) { request.account.progress.tutorial = 0; });
    for (const int scenario : {-1, 31, 32, 63, 64}) {
        EXPECT_EQ(Ask<S2C_TutorialClear>(C2S_TutorialClear{scenario}).tutorial, 0) << scenario;
    }
    EXPECT_EQ(Ask<S2C_TutorialClear>(C2S_TutorialClear{30}).tutorial, int64_t{1} << 30);
}

// The client marks the scenarios done and keeps the bits above them, so the server does the same.
TEST_F(TutorialFlow, ASkipMarksEveryScenarioDoneAndKeepsTheBitsAbove) {
    Enter();
    const int64_t above = int64_t{1} << 40;
    Edit([&](Request& request) { request.account.progress.tutorial = above | 0b101; });
    EXPECT_EQ(Ask<S2C_TutorialSkip>(C2S_TutorialSkip{}).tutorial, above | kAllDone);
    EXPECT_EQ(Current().progress.tutorial, above | kAllDone);
}

}  // namespace
}  // namespace ff::server
