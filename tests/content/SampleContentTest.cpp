// The game's own content: that it is complete, and that faults added to it are caught.
#include <fmt/format.h>

#include <set>

#include "core/tables/Rows.h"
#include "core/tables/TableSchema.h"
#include "core/tables/TableSet.h"
#include "tests/content/SourceFolder.h"
#include "tools/content/Steps.h"
#include "tools/content/checks/Checks.h"
#include "tools/content/sheets/GameData.h"

namespace ff::builder {
namespace {

using testing::HasSubstr;
using testing::Not;

// Gives each test its own copy of the content folder, so that a test can write faulty files into
// `_sources` while the real sources stay as they are. The built files are shared between the tests
// instead, and come from the real folder.
class SampleContentTest : public SourceFolder {
protected:
    // The path is relative, so the tests have to run from the folder that holds `content`. The
    // base class has made `_sources` by the time this body runs, which is why the copy can go
    // straight to its root.
    SampleContentTest() { std::filesystem::copy("content", _sources.Root(), std::filesystem::copy_options::recursive); }

    // Built once, as it takes seconds.
    static const FileSet& Built() {
        // A function's static is initialised on the first call and kept until the program ends, so
        // the tests of one run share a single build. It is const: a test that wants damaged output
        // has to copy it first.
        static const FileSet kFiles = [] {
            Output output;
            for (const Step& step : GamePipeline().steps) {
                // The steps read the real folder, not `_sources`. What a test writes into its copy
                // is therefore never built, and CheckContent gets faulty sources together with the
                // files of the faultless ones.
                step.run(Sources("content"), output);
            }
            return output.Take();
        }();
        return kFiles;
    }

    // Loads the tables of one language from the built files, as the game would after a download. A
    // table that was not built makes `at` throw, which fails the test at once. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    static TableSet Tables(std::string_view language) {
        TableSet tables;
        EXPECT_TRUE(tables.LoadDownloaded([language](std::string_view name) {
            return Built().at(fmt::format("bundled/BundleData/XML/{}/{}.xml", language, name));
        }));
        return tables;
    }
};

TEST_F(SampleContentTest, FillsEveryTableInEveryLanguage) {
    // An empty refusal means that no ContentError was thrown, so the unchanged content passes the
    // same check that the faulty rows below must fail.
    EXPECT_EQ(Refusal([&] { CheckContent(_sources, Built()); }), "");
    // Hero 1001 is looked up in two languages under the same ID, so a build that wrote one
    // language's text into every folder would fail here.
    EXPECT_EQ(Tables("English").Find<Hero>(1001)->Name, "Bram");
    EXPECT_EQ(Tables("Korean").Find<Hero>(1001)->Name, "브램");
    EXPECT_EQ(Tables("Indonesia").Find<ItemData>(101)->Name, "Pedang Usang");

    for (const TableSchema& schema : TableSchemas()) {
        if (schema.IsDownloaded()) {
            // A table with no rows would still be a file, so its text is searched for the start of
            // a row. The space after the element's name keeps a longer name that begins the same
            // way from counting as a row.
            EXPECT_THAT(Built().at(fmt::format("tables/English/{}.xml", schema.name)),
                        HasSubstr(fmt::format("<{} ", schema.rowElement)));
        }
    }
}

TEST_F(SampleContentTest, HasWhatTheCodeNames) {
    const TableSet tables = Tables("English");
    EXPECT_TRUE(tables.Find<Hero>(90002)->IsBoss);
    EXPECT_EQ(tables.Find<PresentItemData>(3005)->Type, PresentItemType::ePresent_Gold);
    // The constant has to be raised together with the number of Adventure rows. `ssize` gives a
    // signed count, which compares with the constant without mixing signs.
    EXPECT_EQ(tables.Constant("LastAdvIdx"), std::ssize(tables.Rows<AdventureData>()));

    // A set keeps one of each value, so its size is the number of different types in use and not
    // the number of skills.
    std::set<SkillType> types;
    for (const RowPtr<Skill>& skill : tables.Rows<Skill>()) {
        types.insert(skill->Type);
    }
    EXPECT_EQ(types.size(), 7u);

    for (const std::string sound : {"LobbyBGM", "BattleBGM", "ArenaBGM", "BossBGM", "WinSound", "LoseSound"}) {
        EXPECT_TRUE(HasSound(Built(), sound)) << sound;
    }
    // This one is looked for by its path in the package, and not by name through HasSound as the
    // sounds above are.
    EXPECT_TRUE(Built().contains("package/Sounds/TitleBGM.wav"));
}

// The chat masks these words wherever they stand, so one that is also part of an ordinary word would mask the game's
// own sentences when a player quotes them.
TEST_F(SampleContentTest, NoFilteredWordHidesInTheGamesOwnTexts) {
    const GameData data = LoadGameData(Sources("content"));
    std::vector<std::string> filtered;
    for (const DataRow& row : data.Rows("SlangText")) {
        filtered.push_back(row.Text("Text"));
    }
    // With no filtered words the loops below would compare nothing and pass, so the test stops
    // here instead.
    ASSERT_FALSE(filtered.empty());

    // Compares a text in each of its languages with the whole list of words, whichever language a
    // word belongs to. The place is printed on failure, as the text alone would not tell which
    // source row to mend.
    const auto check = [&](const Place& place, const Translations& translations) {
        for (const std::string& text : translations) {
            for (const std::string& word : filtered) {
                EXPECT_THAT(text, Not(HasSubstr(word))) << place.Text();
            }
        }
    };
    for (const Texts* texts : {&data.messages, &data.systemMessages, &data.words}) {
        for (const auto& [key, entry] : *texts) {
            check(entry.place, entry.translations);
        }
    }
    for (const auto& [table, rows] : data.tables) {
        // The list of filtered words holds them by its nature, and would fail against itself.
        if (table == "SlangText") {
            continue;
        }
        for (const DataRow& row : rows) {
            // Goes through all cells of a row, names and identifiers alike, so a new column is
            // covered without a change here.
            for (const auto& [column, cell] : row.cells) {
                check(row.place, cell);
            }
        }
    }
}

// Writes each case as a table file of its own, checks them all in one go, and then looks for each
// complaint under its own file and line. This works only while CheckContent gathers its
// complaints: if it stopped at the first, the other cases would fail.
TEST_F(SampleContentTest, RefusesFaultyRowsByLine) {
    struct Case {
        std::string table;
        // Lines that go below the table's heading, parted by newlines. They make one row without
        // any `|` lines. Where this is empty, the columns keep their defaults, and it is those
        // that are complained of.
        std::string settings;
        // How the message begins after file and line. It may be cut short, as in "Count must be",
        // which leaves the rest of the wording open.
        std::string complaint;
    };
    // In the first Tower case `#` spreads four values over the numbered columns: Mon_1_ID gets
    // 5001 and the next three get -1. Mon_5_ID gets none, falls back to 0, and is refused as Hero
    // 0. The duplicate Item 101 must be charged to the added file, not to the game's own row.
    const Case cases[] = {
        {"Item", "ID = 101", "another Item has the ID 101"},
        {"Hero", "AttackSkillID = 70", "AttackSkillID: there is no Skill 70"},
        {"Hero", "", "EvolutionHeroID: there is no Hero 0"},
        {"Hero", "AttackSkillID = 10111", "a normal attack's id must be a multiple of 10"},
        {"Hero", "Skill2_ID = 10110", "Skill2_ID must not be a multiple of 10"},
        {"Hero", "AttackSpeed = 100", "AttackSpeed must be from 1 to 99"},
        {"Hero", "ID = 7\nGrade = 6\nMaxHP = 300000", "hero 7 would have 16 million HP or more at level 110"},
        {"Tower", "Mon_#_ID = 5001 -1 -1 -1", "Mon_5_ID: there is no Hero 0"},
        {"Tower", "Mon_2_ID = 5001\nMon_2_Level = 200", "enemy 5001 needs a level"},
        {"Adventure", "S2_3UID = 90002\nS2_3Level = 99", "hero 90002 would have 16 million HP or more at level 99"},
        {"Adventure", "LastStep = 3", "a stage has 2 waves"},
        {"AdvHeroDrop", "HeroTableID = 90001", "the id of a drop must fit 16 bits"},
        {"DailyMission", "PresentItemID = 3012\nPresentCount = 5", "PresentCount: there is no Hero 5"},
        {"NormalMission", "ID = 40000\nPrevID = -1\nNextID = -1", "the id of a mission must fit 16 bits"},
        {"GrowthSupportBox", "ID = 12", "GrowthSupportBox rows are numbered from 1 without gaps, up to 255"},
        {"ConnectionReward", "ID = 0", "ConnectionReward rows are numbered from 1 without gaps"},
        {"PurchaseBonus", "PresentItemID_2 = 3005", "PresentItemCount_2 must be above 0"},
        {"ShopItem", "ShopItemType = kShop_Package\nCount = 9", "Count: there is no ShopPackage 9"},
        {"Skill", "", "HitEffect is omitted"},
        {"Skill", "BuffEffect_Loop = kTown_drop", "BuffEffect_Loop: there is no EffectInfo kTown_drop"},
        {"Skill", "Type = eSkill_Heal\nCount = 2", "Count must be"},
        {"Skill", "Type = eSkill_Heal\nMissile = Arrow", "a missile of this Type would do nothing"},
        {"Skill", "SubType = eSkill_AttackSpeedUp\nPoint = 0.2", "a speed effect needs a negative Point"},
        {"EffectInfo", "EffectID = kNone", "kNone has no row"},
        {"EffectInfo", "Prefab = BundleData/Arts/Effect/Absent", "Prefab: there is no effect"},
        {"EffectInfo", "EffectSound = Absent", "EffectSound: there is no sound 'Absent'"},
        {"Skill", "Missile = Absent", "Missile: there is no missile 'Absent'"},
        {"Adventure", "BackGround = Absent", "BackGround: there is no scene 'Absent'"},
        {"Item", "Icon = ShieldBash", "Icon: there is no sprite 'ShieldBash'"},
        // The dialogue box draws its speakers from the portraits of the figures, where the story's pictures are not.
        {"Dialogue", "LeftImage = Postbox", "LeftImage: there is no sprite 'Postbox'"},
        {"Guide", "Img = Arena\nLastPage = 1", "Img: there is no picture 'Arena_1'"},
        {"Hero", "Res = H99_1", "Res: there is no model 'H99_1'"},
        {"Hero", "Res = H01_1\nIsBoss = true", "the model H01_1 has no clip 'appear'"},
        {"Hero", "Res = M01\nGrade = 6\nSkill1_ID = 20111", "the model M01 has no clip 'skill1_start'"},
        {"Hero", "Res = H01_1\nSkill1_ID = 10511", "the model H01_1 hits 1 times in 'skill1_start', but the skill's"},
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        Write(fmt::format("tables/z{}.table", index),
              fmt::format("\n[{}]\n{}", cases[index].table, cases[index].settings));
    }

    const std::string refusal = Refusal([&] { CheckContent(_sources, Built()); });
    for (size_t index = 0; index < std::size(cases); ++index) {
        // The file's number is part of the text looked for, so a complaint about one case cannot
        // satisfy another. Case 0, for instance, needs "tables/z0.table:2: another Item has the ID
        // 101".
        const std::string expected = fmt::format("tables/z{}.table:2: {}", index, cases[index].complaint);
        // A plain find keeps a failure short: it prints the one line that is absent, where a
        // matcher would print the whole refusal for each case.
        EXPECT_TRUE(refusal.find(expected) != refusal.npos) << expected;
    }
}

TEST_F(SampleContentTest, RefusesAModelThatLacksABoneOrNamesWhatIsAbsent) {
    // A copy, because the built files are shared with the other tests.
    FileSet files = Built();
    std::string& model = files.at(kModelFolder + "H01_1.glb");
    for (const std::string name : {"\"Shot\"", "\"Swing\"", "\"kH001_skill01\""}) {
        // Skips the opening quote and overwrites one letter, so "Shot" becomes "xhot". The length
        // stays the same, which matters in a binary glTF file, as its header and chunks state
        // their sizes in bytes.
        model.at(model.find(name) + 1) = 'x';
    }

    const std::string refusal = Refusal([&] { CheckContent(_sources, files); });
    EXPECT_THAT(refusal, HasSubstr("the model H01_1 has no child 'Shot'"));
    EXPECT_THAT(refusal, HasSubstr("the model H01_1 plays the sound 'xwing', which does not exist"));
    EXPECT_THAT(refusal, HasSubstr("the model H01_1 shows the effect 'xH001_skill01', which has no row"));
}

TEST_F(SampleContentTest, RefusesATextSizeThatIsNoStepOfTheTypeScale) {
    Write("layouts/z/Faulty.xml", R"(<Object>
  <Style for="Label" name="huge" fontSize="99"/>
  <Piece name="Note" fontSize="caption"><Label fontSize="$fontSize"/></Piece>
  <Label style="huge" fontSize="body"/>
  <Label fontSize="23"/>
  <Note fontSize="Body"/>
  <Piece name="Word" size="body"><Label fontSize="$size"/></Piece>
</Object>)");
    Write("scenes/zFaulty.xml", "<Scene>\n<TextList fontSize=\"\"/></Scene>");

    const std::string refusal = Refusal([&] { CheckContent(_sources, Built()); });
    // The expected text ends at "body 22," so that larger steps can change without touching this
    // test.
    EXPECT_THAT(refusal, HasSubstr("layouts/z/Faulty.xml:2: fontSize=\"99\" is no step of the type scale (tiny 16, "
                                   "caption 18, small 20, purse 21, body 22,"));
    EXPECT_THAT(refusal, HasSubstr("layouts/z/Faulty.xml:5: fontSize=\"23\""));
    EXPECT_THAT(refusal, HasSubstr("layouts/z/Faulty.xml:6: fontSize=\"Body\""));
    EXPECT_THAT(refusal, HasSubstr("layouts/z/Faulty.xml:7: fontSize=\"$size\""));
    EXPECT_THAT(refusal, HasSubstr("scenes/zFaulty.xml:2: fontSize=\"\""));
    // The two allowed lines must stay out of the refusal, or the check would be too strict for
    // layouts that are right.
    EXPECT_THAT(refusal, Not(HasSubstr("Faulty.xml:3")));
    EXPECT_THAT(refusal, Not(HasSubstr("Faulty.xml:4")));
}

}  // namespace
}  // namespace ff::builder
