/*
 * Tests the reading of XML tables into typed rows, and the lookups on them. A helper wraps plain
 * row text in the elements that the table's schema asks for, so that a test shows only the
 * attributes it is about. Loading replaces a table as a whole or, when it fails, leaves the old
 * rows in place, and rows already held stay valid in both cases. The later tests cover arrays,
 * links from heroes to skills, the order of loading and searches over several columns.
 */
#include "core/data/TableQueries.h"
#include "core/tables/TableSchema.h"
#include "tests/support/engine/WorldTest.h"

#include <set>

namespace ff {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The table must have a schema, because the result of the lookup is dereferenced at once. The
// namespace on the root is there to show that such an attribute does no harm.
std::string Document(std::string_view table, std::string_view rows) {
    return fmt::format("<{0} xmlns:xsd='urn:any'><{1}>{2}</{1}></{0}>", table, FindTableSchema(table)->arrayElement,
                       rows);
}

class TableReadingTest : public WorldTest {
protected:
    bool Load(std::string_view table, std::string_view rows) { return GameTables().Load(table, Document(table, rows)); }
};

TEST_F(TableReadingTest, EveryTableHasItsPlaceAndDistinctColumns) {
    size_t position = 0;
    for (const TableSchema& schema : TableSchemas()) {
        // Each id must equal the position of its schema in the list, starting at 0 without gaps.
        EXPECT_EQ(static_cast<size_t>(schema.id), position++) << schema.name;
        EXPECT_LE(schema.columns.size(), RowSource::kMaxColumns) << schema.name;
        std::set<std::string> names;
        for (const TableColumn& column : schema.columns) {
            // The insertion reports false for a name that is already in the set, which would mean
            // two columns of one name in a table.
            EXPECT_TRUE(names.insert(column.name).second) << schema.name << " " << column.name;
        }
    }
}

TEST_F(TableReadingTest, EnumerationsKeepTheirNumbers) {
    EXPECT_EQ(ParseEnum<EffectID>("kNone"), EffectID{61});
    EXPECT_EQ(EnumName(EffectID{566}), "kM43Awake_skillstart");
    EXPECT_EQ(ParseEnum<DayOfWeekEnum>("kDayNone"), DayOfWeekEnum{-1});
    EXPECT_EQ(ParseEnum<DayOfWeekEnum>("kSat"), DayOfWeekEnum{6});
    EXPECT_EQ(ParseEnum<LobbyPage>("kMiningDungeonBattleReady"), LobbyPage{43});
    // Only the full name in its exact case counts; a shortened, lengthened or lower-case one gives
    // no value.
    for (const std::string_view unknown : {"", "kSa", "kSatu", "ksat"}) {
        EXPECT_EQ(ParseEnum<DayOfWeekEnum>(unknown), std::nullopt) << unknown;
    }
}

TEST_F(TableReadingTest, ReadsEachKindOfValueAndLeavesOmittedOnesAtZero) {
    // Blanks and a plus sign around numbers are accepted, character references are decoded, and
    // the unknown attribute is ignored. The element "Other" is no row, so two rows are counted.
    ASSERT_TRUE(Load("SkillTable", R"(<Skill Point=" 1.25" ID=" +7 " Type="eSkill_Heal" Missile="A&#10;&lt;" Odd="x"/>
                                      <Other ID="8"/> <Skill ID="-2147483648"/>)"));
    ASSERT_EQ(Table<Skill>::Count(), 2);
    const RowPtr<Skill> full = Table<Skill>::GetProperty(7);
    EXPECT_EQ(full->Point, 1.25f);
    EXPECT_EQ(full->Type, SkillType::eSkill_Heal);
    EXPECT_EQ(full->Missile, "A\n<");
    // No row gives this value directly: it is true for the row with a missile text and false for
    // the one without.
    EXPECT_TRUE(full->IsMissile);

    const RowPtr<Skill> bare = Table<Skill>::GetProperty(INT32_MIN);
    // An omitted enumeration reads as zero, which is a real entry here and not a mark for "not
    // set".
    EXPECT_EQ(bare->Type, SkillType::eSkill_Attack);
    EXPECT_EQ(bare->BuffEffect_Loop, EffectID::kHit);
    EXPECT_EQ(bare->Count, 0);
    EXPECT_FALSE(bare->IsMissile);
}

TEST_F(TableReadingTest, AHeldRowKeepsItsTextsWhenItsTableIsReplacedOrGone) {
    // Declared outside the block so that it outlives the whole set of tables. The row must
    // therefore keep its texts alive by itself, including the long name and the one with a decoded
    // character.
    RowPtr<Hero> held;
    {
        TableSet tables;
        ASSERT_TRUE(
            tables.Load("HeroTable", Document("HeroTable", R"(<Hero ID="1" Name="A name too long to fit in place"
            Res="H001_Hero" Skill1_Icon="Skill-Fire&amp;Ice"/>)")));
        held = tables.Find<Hero>(1);
        ASSERT_TRUE(tables.Load("HeroTable", Document("HeroTable", R"(<Hero ID="1" Name="Another"/>)")));
        EXPECT_EQ(tables.Find<Hero>(1)->Name, "Another");
    }
    EXPECT_EQ(held->Name, "A name too long to fit in place");
    EXPECT_EQ(held->Res, "H001_Hero");
    EXPECT_EQ(held->Skill1_Icon(), "Skill-Fire&Ice");
}

// Between them the rows swap, omit and add attributes, so no value may depend on the layout of the
// row before it. "007" must read as 7, and the last row holds the largest number that fits.
TEST_F(TableReadingTest, RowsThatOrderOrOmitTheirAttributesDifferentlyStillReadEveryValue) {
    // Short numbers, long ones and ones with blanks or signs are read alike.
    ASSERT_TRUE(Load("GlobalTable", R"(<GlobalTable ID="1" Name="a" Note="-15"/>
                                       <GlobalTable Note="007" ID="2"/>
                                       <GlobalTable ID="3" Odd="x" Note="123456789" Name="c"/>
                                       <GlobalTable Name="d" ID="4" Note="1234567890"/>
                                       <GlobalTable ID="5" Note=" 4 " Name="e"/>
                                       <GlobalTable ID="6" Name="f" Note="+2147483647"/>)"));
    const auto note = [](int32_t id) { return Table<GlobalTableData>::GetProperty(id)->Note; };
    EXPECT_EQ(note(1), -15);
    EXPECT_EQ(note(2), 7);
    EXPECT_EQ(note(3), 123456789);
    EXPECT_EQ(note(4), 1234567890);
    EXPECT_EQ(note(5), 4);
    EXPECT_EQ(note(6), INT32_MAX);
    EXPECT_EQ(Table<GlobalTableData>::GetProperty(2)->Name, "");
    EXPECT_EQ(Table<GlobalTableData>::GetProperty(4)->Name, "d");
}

TEST_F(TableReadingTest, ABadValueFailsTheDocumentNamesItsPlaceAndKeepsTheOldRows) {
    // The row that has to survive all the failures below. It also shows that a truth value may be
    // written as a digit or as a word.
    ASSERT_TRUE(Load("HeroTable", "<Hero ID='1' Grade='255' IsBoss='1' IsAwakeHero='false'/>"));
    for (const std::string bad :
         {"MaxHP=\"\"", "MaxHP=\"1.5\"", "MaxHP=\"2147483648\"", "MaxHP=\"0x10\"", "MaxHP=\"+-1\"", "MaxHP=\"-\"",
          "MaxHP=\"12-\"", "Grade=\"256\"", "Grade=\"-1\"", "IsBoss=\"True\"", "Type=\"1\"", "Type=\"ect_attack\"",
          "Type=\" eCT_Attack\"", "Type=\"eCT_Attac\"", "Type=\"eCT_Attacks\"", "ID=\"4\""}) {
        // The bad row comes second, after a good one, and the error must name it as row 2, counted
        // from one. The last case fails because the row already has an ID.
        EXPECT_FALSE(Load("HeroTable", "<Hero ID='2'/><Hero ID='3' " + bad + "/>")) << bad;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("HeroTable: row 2"), HasSubstr(bad))));
    }
    // A decimal comma and "nan" are refused for fractions as well.
    EXPECT_FALSE(Load("SkillTable", "<Skill Point='1,5'/>"));
    EXPECT_FALSE(Load("SkillTable", "<Skill Point='nan'/>"));
    for (const char* broken : {"", "<HeroTable><Heroes></HeroTable>", "<ItemTable/>", "<HeroTable/><HeroTable/>"}) {
        EXPECT_FALSE(GameTables().Load("HeroTable", broken)) << broken;
    }
    ASSERT_EQ(Table<Hero>::Count(), 1);
    // 255 is the largest grade that fits, which is why 256 was refused above.
    EXPECT_EQ(Table<Hero>::GetProperty(1)->Grade, 255);
}

TEST_F(TableReadingTest, LookUpsGiveTheFirstExactMatch) {
    EXPECT_EQ(Table<GlobalTableData>::GetProperty("Limit0"), nullptr);
    std::string rows;
    for (int row = 0; row < 300; ++row) {
        // Ids and names repeat every 100 rows while the note is the row's own number. Rows 5, 105
        // and 205 share id 5120 and "Limit5", so a note of 5 proves that the first one was found.
        rows += fmt::format("<GlobalTable ID='{}' Name='Limit{}' Note='{}'/>", row % 100 * 1024, row % 100, row);
    }
    ASSERT_TRUE(Load("GlobalTable", rows));
    for (int row = 0; row < 100; ++row) {
        EXPECT_EQ(Table<GlobalTableData>::GetProperty(row * 1024)->Note, row);
        EXPECT_EQ(GlobalValue(fmt::format("Limit{}", row)), row);
    }
    EXPECT_EQ(Table<GlobalTableData>::GetProperty(1), nullptr);
    // Case matters in names. A name that is not found gives 0 and also reports a fault that quotes
    // it.
    EXPECT_EQ(GlobalValue("limit1"), 0);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("limit1")));

    // The list taken here must keep its 300 rows after the table is replaced by an empty one,
    // which is itself a valid load.
    const auto before = Table<GlobalTableData>::DataList();
    ASSERT_TRUE(Load("GlobalTable", ""));
    EXPECT_EQ(Table<GlobalTableData>::Count(), 0);
    EXPECT_EQ(before.at(299)->Note, 299);
}

TEST_F(TableReadingTest, AHeroLinksOnlyTheSkillsThatItsAttributesName) {
    // Skill 0 exists on purpose: an omitted id also reads as 0, and it must not be linked to this
    // skill.
    ASSERT_TRUE(Load("SkillTable", "<Skill ID='0'/><Skill ID='10'/><Skill ID='11'/>"));
    ASSERT_TRUE(Load("HeroTable", R"(<Hero ID="1" AttackSkillID="10" Skill2_ID="11" Skill1_Icon="a"/>
                                     <Hero ID="2" Skill1_ID="99" Skill2_ID="10"><SkillID><int>11</int></SkillID></Hero>)"));
    const RowPtr<Hero> first = Table<Hero>::GetProperty(1);
    EXPECT_EQ(first->NormalAttackSkill, Table<Skill>::GetProperty(10));
    // The first hero names no first skill, so that place stays null while the second links to
    // skill 11.
    EXPECT_THAT(first->_skill, ElementsAre(nullptr, Table<Skill>::GetProperty(11)));
    EXPECT_THAT(first->_skillIcon, ElementsAre("a", ""));

    const RowPtr<Hero> second = Table<Hero>::GetProperty(2);
    // Skill 99 has no row, so its place is null too. The list in the child element fills only
    // SkillID and has no effect on the links.
    EXPECT_THAT(second->_skill, ElementsAre(nullptr, Table<Skill>::GetProperty(10)));
    EXPECT_THAT(second->SkillID, ElementsAre(11, 0));
}

TEST_F(TableReadingTest, NumberedAttributesFillArraysAndChildElementsReplaceThem) {
    ASSERT_TRUE(Load("AdventureTable", "<AdventureData ID='1' S2_4UID='57' S2_4Level='12'/>"));
    const RowPtr<AdventureData> stage = Table<AdventureData>::GetProperty(1);
    // The attributes count from one and Enemy counts from zero, so "S2_4" is read as Enemy(1, 3).
    EXPECT_EQ(stage->Enemy(1, 3).enemyUID, 57);
    EXPECT_EQ(stage->Enemy(1, 3).enemyLevel, 12);
    EXPECT_EQ(stage->Enemy(2, 4).enemyUID, 0);
    // An index outside the array gives an enemy with uid -1, whereas a place inside it that was
    // merely omitted gives 0.
    EXPECT_EQ(stage->Enemy(3, 0).enemyUID, -1);

    ASSERT_TRUE(Load("TowerTable", R"(<TowerData Mon_5_ID="9" Mon_5_Level="8">
        <MonsterLevel><int>3</int><int>4</int></MonsterLevel><MonsterID><int>1</int></MonsterID></TowerData>)"));
    EXPECT_THAT(Table<TowerData>::GetProperty(0)->MonsterID, ElementsAre(0, 0, 0, 0, 9));
    // The child element replaces the whole array, so the level 8 set by the attribute is gone and
    // the places after 3 and 4 are zero.
    EXPECT_THAT(Table<TowerData>::GetProperty(0)->MonsterLevel, ElementsAre(3, 4, 0, 0, 0));
    // An empty number inside an array fails the load, just as an empty attribute does.
    EXPECT_FALSE(Load("TowerTable", "<TowerData><MonsterLevel><int/></MonsterLevel></TowerData>"));

    ASSERT_TRUE(Load("DialogueTable", "<Dialogue Text_3='gone'><Text><string>Hello</string></Text></Dialogue>"));
    EXPECT_THAT(Table<DialogueTableData>::GetProperty(0)->Text, ElementsAre("Hello", "", "", "", ""));
}

TEST_F(TableReadingTest, LoadingStopsAtTheFirstMissingDocument) {
    std::vector<std::string_view> asked;
    EXPECT_FALSE(GameTables().LoadDownloaded([&](std::string_view name) -> std::optional<std::string> {
        asked.push_back(name);
        return name == "HeroTable" ? std::nullopt : std::optional(Document(name, "<Skill/>"));
    }));
    // The fourth document is missing, so no further one is asked for. The skills loaded before it
    // stay, as the count shows.
    EXPECT_THAT(asked, ElementsAre("InGameMessageTable", "EffectInfoTable", "SkillTable", "HeroTable"));
    EXPECT_EQ(Table<Skill>::Count(), 1);
}

TEST_F(TableReadingTest, SearchesMatchOnEveryColumnAsked) {
    ASSERT_TRUE(Load("LevelBonusTable", R"(<LevelBonusTableData ID="1" Level="30"/>
        <LevelBonusTableData ID="2" Level="30" IsAwake="true"/><LevelBonusTableData ID="3" Level="40"/>)"));
    // Two rows have level 30, and only the second column tells them apart. For level 40 no row
    // matches both values, so the result is null and not the nearest row.
    EXPECT_EQ(LevelBonusTable::GetData(30, true)->ID, 2);
    EXPECT_EQ(LevelBonusTable::GetData(40, true), nullptr);

    ASSERT_TRUE(Load("ScenarioTable", R"(<ScenarioTableData Episode="1" Page="7"/>
        <ScenarioTableData Episode="2" Page="3"/><ScenarioTableData Episode="2" Page="1"/>)"));
    // The last page is the highest number, not the page of the episode's last row, which is 1. An
    // episode without rows gives 0.
    EXPECT_EQ(ScenarioTable::GetLastPage(2), 3);
    EXPECT_EQ(ScenarioTable::GetLastPage(3), 0);
    // Page 7 exists, but only in episode 1.
    EXPECT_EQ(ScenarioTable::GetData(2, 7), nullptr);
}

}  // namespace
}  // namespace ff
