/*
 * Feeds short table sheets to the reader and checks the cells, the written XML files and the
 * complaints. A sheet is saved as the one source file and loaded as game data; where the output
 * matters, the data is then written out as tables for each language. Tests of formulas and ranges
 * stop at the loaded rows, while the refusals go the whole way, so a fault may be found at either
 * stage.
 */
#include "tests/content/SourceFolder.h"
#include "tools/content/tables/TableDocuments.h"

namespace ff::builder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SheetsTest : public SourceFolder {
protected:
    // The sheet is the only source in the folder, so a row can refer to nothing but what the test
    // wrote, and complaints name tables/a.table.
    GameData Load(std::string_view sheet) {
        Write("tables/a.table", sheet);
        return LoadGameData(_sources);
    }

    FileSet Documents(std::string_view sheet) {
        Output output;
        WriteTables(Load(sheet), output);
        return output.Take();
    }
};

TEST_F(SheetsTest, WorksOutFormulas) {
    // The second case shows that the power binds before the minus: -(2 ^ 2) + 3 = -1. `pick`
    // counts from 1, so 7 - 5 = 2 picks 'b'. In the chain of conditions n is 7, so neither the
    // absent Item 99 nor the division by zero may be worked out. A `$` before a digit or at the
    // end stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"$(2 + 3 * 4 - 1 - 1)", "12"},
        {"$(-2 ^ 2 + 7 % 4)", "-1"},
        {"$(0.35 * 100)", "35"},
        {"$(round(1234, 50)) $(floor(-0.5)) $(min(3, n)) $(max(3, n))", "1250 -1 3 7"},
        {"$(pick(n - 5, 'a', 'b', 'c'))", "b"},
        {"$(thousands(n * 1000)) $(thousands(120000)) $(thousands(999)) $(thousands(1234567))",
         "7,000 120,000 999 1,234,567"},
        {"$(n >= 8 ? Item[99].Name : n != 7 ? 1 / 0 : 'last')", "last"},
        {"H$n_$(n + 1), $5 or 5$", "H7_8, $5 or 5$"},
    };
    for (const auto& [cell, expected] : cases) {
        EXPECT_EQ(Load("[Item]\nn = 7\nName = " + cell).Rows("Item").at(0).Text("Name"), expected) << cell;
    }
}

TEST_F(SheetsTest, UnrollsRangesAndFillsEmptyCellsFromTheSettings) {
    // The row of floors 1..2 is unrolled first by floor and then by `half`, giving the IDs 10, 11,
    // 20 and 21. The empty Gold cell takes the 5 from the settings, and the last row keeps its 9.
    const GameData data = Load(R"([Tower]
        half = 0..1
        ID = $(floor * 10 + half)
        Gold = 5
        Mon_#_ID = $ID -1
        | floor | Gold
        | 1..2  |
        | 3     | 9)");

    std::vector<std::string> rows;
    for (const DataRow& row : data.Rows("Tower")) {
        // Gold and `half` are joined without a space on purpose: the expected "5", and not "50" or
        // "51", shows that a helper value such as `half` does not end up in the row.
        rows.push_back(row.Text("Mon_1_ID") + " " + row.Text("Mon_2_ID") + " " + row.Text("Gold") + row.Text("half"));
    }
    EXPECT_THAT(rows, ElementsAre("10 -1 5", "11 -1 5", "20 -1 5", "21 -1 5", "30 -1 9", "31 -1 9"));
}

TEST_F(SheetsTest, WritesOneRowIntoEveryLanguage) {
    // The hero's skill name passes through several references: to Skill 11, which stands further
    // down, then to the word Named, and from there to the skill's own `colour`, the word Red. Each
    // is followed in the language being written, so Indonesia gets "Panah Merah".
    const FileSet files = Documents(R"(Greeting | Hi {0}\n<you> \| me | 안녕 {0} | Hai {0}
        [system]
        Exit | Quit | 종료 | Keluar
        [Hero]
        Skill1_Name = $(Skill[11].Name)
        [Skill]
        ID = 11
        Name = @Named
        colour = @Red
        [words]
        Named | $colour bolt | $colour 화살 | Panah $colour
        Red | Red | 붉은 | Merah)");

    EXPECT_THAT(files.at("bundled/BundleData/XML/Indonesia/HeroTable.xml"), HasSubstr(R"(Skill1_Name="Panah Merah")"));
    EXPECT_THAT(files.at("tables/Korean/HeroTable.xml"), HasSubstr(R"(Skill1_Name="붉은 화살")"));
    // The source's `\n` has become a line break and `\|` a plain bar that does not part cells;
    // both the break and `<` are escaped for XML.
    EXPECT_THAT(files.at("tables/English/InGameMessageTable.xml"), HasSubstr(R"(text="Hi {0}&#10;&lt;you> | me")"));
    // System messages go into the package as one file, with the languages side by side as
    // attributes.
    EXPECT_THAT(files.at("package/XMLInPackage/InGameSystemMessageTable.xml"),
                HasSubstr(R"(Name="Exit" English="Quit" Korean="종료" Indonesia="Keluar")"));
}

TEST_F(SheetsTest, RefusesFaultySourcesByLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"A | a | 가", "1: 'A' has no Indonesia text"},
        {"# note\nA | {0} of {1} | {0} | {1} {0}", "2: 'A' has other placeholders in Korean"},
        {"[words]\nA | $n | $n | $m", "2: 'A' has other placeholders in Indonesia"},
        {"A | a | b | c\n\nA | d | e | f", "3: 'A' is already defined at tables/a.table:1"},
        {"A | a | b | c | d", "1: expected: Key"},
        {"[Item]\n| Name\n| ok\n| @Absent", "4: there is no word 'Absent'"},
        {"[Item]\nName = $(1 +)", "1: cannot read the formula"},
        {"[Item]\nName = $(1 + 2", "1: cannot read the formula"},
        {"[Item]\nName = $(pick(3, 1, 2))", "1: cannot work out pick(3, 1, 2)"},
        {"[Item]\nName = $(1 / 0)", "1: a formula divides by zero"},
        {"[Item]\nName = $Icon\nIcon = $Name", "refers to itself"},
        {"[Item]\n| ID\n| 1 | 2", "3: the row has more cells than the heading"},
        {"[Items]\nID = 1", "1: there is no table [Items]"},
        {"[Item]\nGrades = 1", "1: ItemTable has no column Grades"},
        {"[Item]\nGrade = 256", "1: Grade cannot be '256'"},
        {"[Item]\nPointEnd = $(3 / 2)", "1: PointEnd cannot be '1.5'"},
        {"[Item]\nType = eIT_Hat", "1: Type cannot be 'eIT_Hat'"},
        {"[SlangText]\nText = a\\nb", "1: Text must be a single line"},
    };
    for (const auto& [sheet, complaint] : cases) {
        const std::string refusal = Refusal([&] { Documents(sheet); });
        EXPECT_THAT(refusal, testing::AllOf(testing::StartsWith("tables/a.table:"), HasSubstr(complaint))) << sheet;
    }
}

}  // namespace
}  // namespace ff::builder
