// The guided tour's rows against the real scene: each step names a page that reaches the director, a target and
// hidden objects that exist on that page, a dialogue or a hint that exists, and a level that a new player gets to; and
// every line fits its box in each language.
#include <fmt/format.h>

#include <map>
#include <ranges>
#include <set>

#include "core/data/Table.h"
#include "core/data/XmlDataTable.h"
#include "core/tables/HeroRows.h"
#include "core/tables/Language.h"
#include "core/tables/StageRows.h"
#include "core/util/SystemUtil.h"
#include "engine/platform/Settings.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "lobby/UserInfoUI.h"
#include "screens/battle/BattleKinds.h"
#include "screens/navigation/Navigation.h"
#include "shop/tutorial/TutorialStartConditionUI.h"
#include "shop/tutorial/TutorialUI.h"
#include "tests/shop/TutorialRows.h"
#include "tests/support/GameTest.h"

namespace ff {
namespace {

using testing::HasSubstr;
using enum LobbyPage;

constexpr int kLastScenario = 29;
constexpr int kMostLines = 5;

// The lobby hands these pages to the director when they become calm, and the battle kinds' preparation pages too.
// A step on any other page needs a start-condition component there.
constexpr LobbyPage kCalmPages[] = {kLobby, kBattleLobby, kHeroManage, kHeroInfo};

// Where a step on each page may find its target: the page's own object, and while a battle runs, which its
// preparation page stays current for, the battle's screen too.
using Pages = std::map<LobbyPage, std::vector<Object*>>;

Pages TourPages(Object& scene) {
    Pages pages;
    for (const LobbyPage page : kCalmPages) {
        pages[page] = {PageObject(page)};
    }
    Object* battle = scene.Find("BattleUI");
    for (const BattleKind& kind : AllBattleKinds()) {
        if (kind.readyPage != kStateNone) {
            pages[kind.readyPage] = {PageObject(kind.readyPage), battle};
        }
    }
    for (TutorialStartConditionUI* start : scene.GetAllInChildren<TutorialStartConditionUI>()) {
        pages[start->StartUI()].push_back(&start->Owner());
    }
    return pages;
}

// As the pointer looks for it, but also while the page is hidden: inside the page, "A/B" for B inside A, else in the
// top bar.
Object* FindOn(const std::string& target, Object* place) {
    if (const size_t slash = target.find('/'); slash != std::string::npos) {
        Object* outer = SystemUtil::FindChild(place, target.substr(0, slash));
        return outer ? SystemUtil::FindChild(outer, target.substr(slash + 1)) : nullptr;
    }
    return SystemUtil::FindChild(place, target);
}

Object* FindTarget(const std::string& target, const std::vector<Object*>& places, Object* topBar) {
    for (Object* place : places) {
        if (Object* found = FindOn(target, place)) {
            return found;
        }
    }
    return SystemUtil::FindChild(topBar, target);
}

// The hole and the copy take the target's own size and scale, so they would be wrong under a scaled parent, and the
// pointer would shift a top-left sprite off its place.
void CheckTargetShape(const std::string& at, const Object& target, std::vector<std::string>& problems) {
    const Sprite* sprite = target.Get<Sprite>();
    if (sprite && sprite->Pivot() == Vec2(0.0f, 1.0f)) {
        problems.push_back(fmt::format("{}: {} has a top-left pivot", at, target.Name()));
    }
    for (const Object* up = target.Parent(); up && !up->Get<UiRoot>(); up = up->Parent()) {
        if (up->LocalScale() != Vec3(1.0f)) {
            problems.push_back(fmt::format("{}: {} lies in the scaled {}", at, target.Name(), up->Name()));
        }
    }
}

void CheckDialogue(const std::string& at, int32_t dialogueID, std::vector<std::string>& problems) {
    const RowPtr<DialogueTableData> dialogue = Table<DialogueTableData>::GetProperty(dialogueID);
    if (!dialogue) {
        problems.push_back(fmt::format("{}: there is no dialogue {}", at, dialogueID));
        return;
    }
    if (dialogue->Step < 1 || dialogue->Step > kMostLines) {
        problems.push_back(fmt::format("{}: Step {} is outside 1-{}", at, dialogue->Step, kMostLines));
        return;
    }
    const auto lines = std::ranges::count_if(dialogue->Text, [](std::string_view line) { return !line.empty(); });
    const bool linesInOrder =
        std::ranges::all_of(dialogue->Text | std::views::take(lines), [](const auto& line) { return !line.empty(); });
    if (lines != dialogue->Step || !linesInOrder) {
        problems.push_back(
            fmt::format("{}: dialogue {} has {} lines for Step {}", at, dialogueID, lines, dialogue->Step));
    }
}

// The level that a new player reaches by clearing every adventure stage once: the level table is paced for a clear
// of stage s to give 30 + 10 s experience.
int ReachableLevel() {
    int experience = 0;
    for (const RowPtr<AdventureData>& stage : Table<AdventureData>::TableList()) {
        experience += 30 + 10 * stage->ID;
    }
    int level = 1;
    for (RowPtr<LevelData> row; (row = Table<LevelData>::GetProperty(level)) && experience >= row->UserExp; ++level) {
        experience -= row->UserExp;
    }
    return level;
}

std::vector<std::string> TourProblems(const Pages& pages, Object* topBar) {
    std::vector<std::string> problems;
    const int reachable = ReachableLevel();
    for (const RowPtr<TutorialTableData>& row : Table<TutorialTableData>::TableList()) {
        const std::string at = fmt::format("step {}", row->ID);
        if (row->Scenario < 0 || row->Scenario > kLastScenario) {
            problems.push_back(fmt::format("{}: scenario {} is outside 0-{}", at, row->Scenario, kLastScenario));
        }
        if (row->StartConditionLevel > reachable) {
            problems.push_back(fmt::format("{}: level {} is past the {} that the stages give", at,
                                           row->StartConditionLevel, reachable));
        }
        if (row->NextTutorialID != 0) {
            const RowPtr<TutorialTableData> next = Table<TutorialTableData>::GetProperty(row->NextTutorialID);
            if (!next || next->Scenario != row->Scenario) {
                problems.push_back(fmt::format("{}: no step {} follows in its scenario", at, row->NextTutorialID));
            }
        }
        const auto found = pages.find(row->StartConditionUI);
        if (found == pages.end() || !found->second.front()) {
            problems.push_back(
                fmt::format("{}: nothing hands {} to the tutorial", at, EnumName(row->StartConditionUI)));
            continue;
        }
        const std::string pageName(EnumName(row->StartConditionUI));
        for (const std::string_view name : Split(row->DisableUI, ',')) {
            if (!name.empty() && !FindTarget(std::string(name), found->second, nullptr)) {
                problems.push_back(fmt::format("{}: there is no {} to hide on {}", at, name, pageName));
            }
        }
        switch (row->ShapeType) {
            case ShapeEnum::kDialogue:
                CheckDialogue(at, row->DialogueID, problems);
                break;
            case ShapeEnum::kButton:
                if (!Table<RequestMessageTableData>::GetProperty(row->RequestMessageID)) {
                    problems.push_back(fmt::format("{}: there is no hint {}", at, row->RequestMessageID));
                }
                // A list's rows are made only as it fills, so a target seen through the list's camera is left to
                // the journey that plays the tour; the camera at least must be on the page.
                if (!row->RootCamera.empty()) {
                    if (!FindTarget(row->RootCamera.String(), found->second, nullptr)) {
                        problems.push_back(fmt::format("{}: there is no {} on {}", at, row->RootCamera, pageName));
                    }
                } else if (Object* target = FindTarget(row->TargetUI.String(), found->second, topBar)) {
                    CheckTargetShape(at, *target, problems);
                } else {
                    problems.push_back(fmt::format("{}: there is no {} on {}", at, row->TargetUI, pageName));
                }
                break;
            case ShapeEnum::kNoAction:
                break;
            default:
                problems.push_back(fmt::format("{}: kind {} has nothing to show", at, EnumName(row->ShapeType)));
        }
    }
    return problems;
}

class TutorialContentTest : public GameTest {
protected:
    TutorialContentTest() {
        const Asset scene = PackagedAsset("scenes/UIScene.xml");
        Object::Build("UIScene", nullptr, [&](Object& root) { FillFromTemplate(scene, root); });
        world.RunPendingStarts();
    }

    // The scene's screens stand below its UI root, where the top bar is too.
    static std::vector<std::string> Problems() {
        Object& topBar = UserInfoUI::Instance->Owner();
        return TourProblems(TourPages(topBar.GetInParents<UiRoot>()->Owner()), &topBar);
    }
};

TEST_F(TutorialContentTest, EveryStepOfTheTourCanPlayWhereItSays) {
    EXPECT_THAT(Problems(), testing::IsEmpty());

    std::set<int> scenarios;
    for (const RowPtr<TutorialTableData>& row : Table<TutorialTableData>::TableList()) {
        scenarios.insert(row->Scenario);
    }
    EXPECT_EQ(scenarios.size(), 30u);
}

TEST_F(TutorialContentTest, ReachableLevelFollowsTheLevelTable) {
    // 27 stages give 27 x 30 + 10 x (1 + ... + 27) = 4590 experience. Levels 1 to 11 take 70 + 120 + 170 + 220 +
    // 290 + 360 + 450 + 540 + 630 + 740 + 850 = 4440 of it, and the 150 left are short of the 980 of level 12.
    EXPECT_EQ(ReachableLevel(), 12);
}

// The dialogue box's lines and the hint bubble, for the longest name a player can choose, in each language: a line
// that had to shrink to fit would read smaller than the rest, and a hint is one line across the screen.
TEST_F(TutorialContentTest, EveryLineFitsTheDialogueBoxAtItsFullSizeInEachLanguage) {
    const std::string longestName(16, 'W');
    Object& overlay = *Instantiate("TutorialUI", Ui());
    Label& line = *overlay.FindPath("_npcTextLabel_Left")->Get<Label>();
    Label& hint = *Instantiate("RequestMessageUI", Ui())->FindPath("_label_Text")->Get<Label>();
    const float fullSize = line.Style().size;
    constexpr float kScreenWidth = 1280.0f;
    line.SetText(std::string(400, 'W'));
    ASSERT_LT(line.PrintedFontSize(), fullSize) << "A line far too long would shrink";

    for (const int language : {10, 23, 20}) {
        Service<Settings>().SetInt(kLanguageSetting, language);
        ASSERT_TRUE(XmlDataTable::ReloadTable());
        for (const RowPtr<DialogueTableData>& dialogue : Table<DialogueTableData>::TableList()) {
            for (const std::string_view text : dialogue->Text) {
                line.SetText(ReplaceAll(text, "$nickname", longestName));
                EXPECT_EQ(line.PrintedFontSize(), fullSize) << language << ": " << text;
            }
        }
        for (const RowPtr<RequestMessageTableData>& request : Table<RequestMessageTableData>::TableList()) {
            hint.SetText(request->Text);
            EXPECT_LT(hint.PrintedSize().x, kScreenWidth / 2) << language << ": " << request->Text;
        }
    }
    Service<Settings>().SetInt(kLanguageSetting, 10);
    EXPECT_TRUE(XmlDataTable::ReloadTable());
}

// Each row stands alone on the lobby, with one fault, beside a dialogue and a hint that are sound.
TEST_F(TutorialContentTest, CatchesEachKindOfFault) {
    Object& lobby = *PageObject(kLobby);
    Object& corner = Object::Create("Fixture_TopLeft", &lobby);
    corner.Add<Sprite>().SetPivot({0.0f, 1.0f});
    corner.Add<Button>();
    Object& grown = Object::Create("Fixture_Grown", &lobby);
    grown.SetLocalScale(Vec3(1.2f));
    Object::Create("Fixture_Inside", &grown).Add<Button>();

    auto dialogue = [](int32_t id, int step, std::vector<std::string_view> lines) {
        auto row = std::make_shared<DialogueTableData>();
        row->ID = id;
        row->Step = step;
        std::ranges::copy(lines, row->Text.begin());
        return RowPtr<DialogueTableData>(row);
    };
    auto hint = std::make_shared<RequestMessageTableData>();
    hint->ID = 1;
    hint->Text = "Tap it.";

    struct Case {
        TutorialStep step;
        const char* problem;
    };
    const Case cases[] = {
        {{.id = 1, .scenario = 30, .shape = ShapeEnum::kNoAction}, "scenario 30 is outside 0-29"},
        {{.id = 1, .scenario = -1, .shape = ShapeEnum::kNoAction}, "scenario -1 is outside 0-29"},
        {{.id = 1, .scenario = 0, .level = 13, .shape = ShapeEnum::kNoAction}, "level 13 is past the 12"},
        {{.id = 1, .scenario = 0, .next = 9, .shape = ShapeEnum::kNoAction}, "no step 9 follows"},
        {{.id = 1, .scenario = 0, .shape = ShapeEnum::kMove}, "kind kMove has nothing to show"},
        {{.id = 1, .scenario = 0, .page = kItemSell, .shape = ShapeEnum::kNoAction}, "nothing hands kItemSell"},
        {{.id = 1, .scenario = 0, .shape = ShapeEnum::kDialogue, .dialogue = 404}, "there is no dialogue 404"},
        {{.id = 1, .scenario = 0, .shape = ShapeEnum::kDialogue, .dialogue = 6}, "Step 6 is outside 1-5"},
        {{.id = 1, .scenario = 0, .shape = ShapeEnum::kDialogue, .dialogue = 2}, "dialogue 2 has 3 lines for Step 2"},
        {{.id = 1, .scenario = 0, .shape = ShapeEnum::kDialogue, .dialogue = 3}, "dialogue 3 has 2 lines for Step 3"},
        {{.id = 1, .scenario = 0, .target = "Button_Battle"}, "there is no hint 0"},
        {{.id = 1, .scenario = 0, .target = "Button_Nowhere", .hint = 1}, "there is no Button_Nowhere on kLobby"},
        {{.id = 1, .scenario = 0, .target = "Pages/Button_Nowhere", .hint = 1}, "no Pages/Button_Nowhere"},
        {{.id = 1, .scenario = 0, .target = "Button_3x", .hint = 1}, "there is no Button_3x on kLobby"},
        {{.id = 1, .scenario = 0, .target = "Fixture_TopLeft", .hint = 1}, "Fixture_TopLeft has a top-left pivot"},
        {{.id = 1, .scenario = 0, .target = "Fixture_Inside", .hint = 1}, "lies in the scaled Fixture_Grown"},
        {{.id = 1, .scenario = 0, .shape = ShapeEnum::kNoAction, .disable = "Npc,Nobody"}, "no Nobody to hide"},
    };
    for (const Case& each : cases) {
        Table<TutorialTableData>::SetDataList(Rows({each.step}));
        Table<DialogueTableData>::SetDataList({dialogue(2, 2, {"One.", "Two.", "Three."}),
                                               dialogue(3, 3, {"One.", "", "Three."}),
                                               dialogue(6, 6, {"1", "2", "3", "4", "5"})});
        Table<RequestMessageTableData>::SetDataList({hint});
        EXPECT_THAT(Problems(), testing::ElementsAre(HasSubstr(each.problem))) << each.problem;
    }

    // The same rows without their faults pass: a target inside another object, in the top bar, and in the battle
    // that a preparation page leads to.
    Table<TutorialTableData>::SetDataList(Rows({
        {.id = 1, .scenario = 0, .next = 2, .target = "Pages/Button_Hero", .hint = 1},
        {.id = 2, .scenario = 0, .next = 3, .target = "_mailBoxButton", .hint = 1},
        {.id = 3, .scenario = 0, .page = kAdventureReady, .target = "Button_3x", .hint = 1},
    }));
    EXPECT_THAT(Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace ff
