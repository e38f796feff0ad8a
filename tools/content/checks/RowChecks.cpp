/*
 * Checks the rows of every table for ids that lead nowhere and for values outside what the client
 * and the battle can hold. CheckRows makes one RowChecker, whose constructor gathers the ids of
 * all tables first, so that a row may refer to a table that comes later. Each row then passes
 * through the rules for its columns, the rule for its table and the rule for numbered tables,
 * where they apply. Faults are added to the shared Problems and nothing stops at the first one.
 */
#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/tables/Formulas.h"
#include "core/tables/TableSchema.h"
#include "tools/content/checks/Checks.h"

namespace ff::builder {

namespace {

// The speed itself must stay below this, for a hero as it is and for an enemy at its level.
constexpr int kSpeedLimit = 100;
// Damage is worked out in single precision, which above this no longer tells one hit point from the next.
constexpr double kHpLimit = 16'000'000;
constexpr int kWavesPerStage = 2;

// Says that the cells in the matching columns of the matching tables hold ids of the target table.
struct Reference {
    const char* table;
    // With the shell's wildcards.
    const char* columns;
    // A plain table name, used as a key into the gathered ids, so wildcards do not work here.
    const char* target;
    // The values that mean "nothing".
    std::vector<int> none;
};

// A question mark stands for exactly one character: "Skill?_ID" covers Skill1_ID and Skill2_ID. An
// entry without a list of values for "nothing" demands a real id in every row, so an omitted cell,
// read as 0, is reported unless the target has a row 0.
const Reference kReferences[] = {
    {"Skill", "SubSkillID_?", "Skill", {0}},
    {"Hero", "AttackSkillID", "Skill"},
    {"Hero", "Skill?_ID", "Skill", {-1}},
    {"Hero", "EvolutionHeroID", "Hero", {-1}},
    {"Hero", "AwakeHeroID", "Hero", {0}},
    {"Hero", "BeyoundHeroID", "Hero", {0, -1}},
    {"Adventure", "S?_?UID", "Hero", {-1}},
    {"*", "Mon_?_ID", "Hero", {-1}},
    {"*", "HeroTableID", "Hero"},
    {"*", "ItemTableID", "Item"},
    {"*", "*PresentItemID*", "PresentItem", {-1}},
    {"BibleGroup", "BibleGroupID", "Bible"},
    {"ShopItem", "GroupID", "ShopGroup"},
    {"NormalMission", "????ID", "NormalMission", {-1}},
    {"Tutorial", "NextTutorialID", "Tutorial", {0}},
    {"Tutorial", "DialogueID", "Dialogue", {0}},
    {"Tutorial", "RequestMessageID", "RequestMessage", {0}},
};

// Tables whose rows are found by counting from 1: a day, a threshold or a level gift after the one before. The level
// gifts travel in one byte.
const std::pair<const char*, int> kNumberedFromOne[] = {{"DailyReward", INT16_MAX},
                                                        {"SpecialDailyReward", UINT8_MAX},
                                                        {"ConnectionReward", UINT8_MAX},
                                                        {"GrowthSupportBox", UINT8_MAX}};

// Kinds of reward and of shop entry whose count is really an id.
const std::map<std::string, std::string> kCountsThatAreIds = {
    {"ePresent_Hero", "Hero"}, {"ePresent_Item", "Item"}, {"kShop_Item", "Item"}, {"kShop_Package", "ShopPackage"}};

// fnmatch returns 0 for a match. With no flags, upper and lower case differ.
bool Matches(const char* pattern, const std::string& name) {
    return fnmatch(pattern, name.c_str(), 0) == 0;
}

// Changes the last occurrence, so "PresentItemID1" becomes "PresentItemCount1". The text must
// contain it, or replace throws; the callers pass names that have matched a pattern with it.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.rfind(from), from.size(), to);
}

class RowChecker {
public:
    // Must see every table before CheckReference or CheckNumbering is used. A repeated ID is
    // reported at its second row and stays in the set once, so the size of a set is the number of
    // different ids.
    RowChecker(const GameData& data, Problems& problems) : _data(data), _problems(problems) {
        for (const auto& [table, rows] : data.tables) {
            for (const DataRow& row : rows) {
                if (row.cells.contains("ID")) {
                    const int id = row.Int("ID");
                    Require(_ids[table].insert(id).second, row, "another {} has the ID {}", table, id);
                }
            }
        }
    }

    // Goes by the client's columns, not the row's: one that the row omits reads as the id 0.
    void CheckColumns(const std::string& table, const DataRow& row, const TableSchema& schema) {
        for (const TableColumn& column : schema.columns) {
            for (const Reference& reference : kReferences) {
                // Values that mean "nothing" for this reference are passed over; anything else
                // must exist in the target.
                if (Matches(reference.table, table) && Matches(reference.columns, column.name) &&
                    std::ranges::count(reference.none, row.Int(column.name)) == 0) {
                    CheckReference(row, column.name, reference.target);
                }
            }
            // Beyond the reference itself, a reward needs a sensible count, and an enemy a level
            // that the battle can handle.
            if (Matches("*PresentItemID*", column.name)) {
                CheckReward(row, column.name, schema);
            } else if (Matches("S?_?UID", column.name) || Matches("Mon_?_ID", column.name)) {
                // The level stands in a column named after the enemy's: "S1_2UID" goes with
                // "S1_2Level", and "Mon_1_ID" with "Mon_1_Level".
                const std::string level = Replaced(column.name, column.name.ends_with("UID") ? "UID" : "ID", "Level");
                CheckEnemy(row, row.Int(column.name), row.Int(level));
            }
        }
    }

    void CheckSkill(const DataRow& skill) {
        for (const std::string column : {"HitEffect", "BuffEffect", "BuffEffect_Once", "BuffEffect_Loop"}) {
            const std::string& effect = skill.Text(column);
            Require(!effect.empty(), skill, "{} is omitted and would read as kHit; write kNone", column);
            // An empty cell passes here, because the line before has already reported it.
            Require(effect.empty() || effect == "kNone" || HasEffectRow(_data, effect), skill,
                    "{}: there is no EffectInfo {}", column, effect);
        }
        const std::string& type = skill.Text("Type");
        // An attack may hit several times, and CheckModels compares this same Count with the hits
        // in its clips.
        Require(type == "eSkill_Attack" ? skill.Int("Count") >= 1 : skill.Int("Count") == 1, skill,
                "Count must be at least 1, and just 1 for a skill that deals no damage");
        Require(skill.Text("Missile").empty() || type == "eSkill_Attack" || type == "eSkill_ClearBuff", skill,
                "a missile of this Type would do nothing");
        // Tested by prefix, so it also holds for subtypes that add something after the name.
        Require(!skill.Text("SubType").starts_with("eSkill_AttackSpeed") || skill.Number("Point") < 0, skill,
                "a speed effect needs a negative Point, or it works the wrong way round");
    }

    void CheckHero(const DataRow& hero) {
        Require(hero.Int("AttackSkillID") % 10 == 0, hero, "a normal attack's id must be a multiple of 10");
        for (const std::string column : {"Skill1_ID", "Skill2_ID"}) {
            // An id of -1, for no skill, passes: its remainder is -1 and not 0.
            Require(hero.Int(column) % 10 != 0, hero, "{} must not be a multiple of 10", column);
        }
        Require(hero.Int("AttackSpeed") > 0 && hero.Int("AttackSpeed") < kSpeedLimit, hero,
                "AttackSpeed must be from 1 to {}", kSpeedLimit - 1);
        // A boss is never raised by a player: it is checked at the levels at which it is fought.
        if (hero.Text("IsBoss") == "true" || hero.Text("IsBoss") == "1") {
            return;
        }
        // Only the first raises add HeroBeyondLevel levels each; the game's own rule says how many.
        const int topLevel =
            RaisedLevelLimit(Constant("MaxHeroLevel"), Constant("HeroBeyondLevel"), Constant("MaxHeroBeyond"));
        // Only the highest level is checked, because HP grows with each level and is largest
        // there.
        CheckHp(hero, hero, topLevel + Constant("MaxHeroEnchant"));
    }

    // CheckSkill lets kNone through without a row, as it stands for no effect.
    void CheckEffect(const DataRow& effect) { Require(effect.Text("EffectID") != "kNone", effect, "kNone has no row"); }

    void CheckStage(const DataRow& stage) {
        Require(stage.Int("LastStep") == kWavesPerStage, stage, "a stage has {} waves", kWavesPerStage);
    }

    void CheckDrop(const DataRow& drop) {
        // An omitted column reads as 0, so the larger of the two is the id that counts, whether
        // the row drops a hero or an item.
        Require(std::max(drop.Int("HeroTableID"), drop.Int("ItemTableID")) <= INT16_MAX, drop,
                "the id of a drop must fit 16 bits");
    }

    // The type decides whether Count is an amount or an id.
    void CheckShopItem(const DataRow& entry) { CheckCount(entry, "Count", entry.Text("ShopItemType")); }

    void CheckMission(const DataRow& mission) {
        Require(mission.Int("ID") >= 1 && mission.Int("ID") <= INT16_MAX, mission,
                "the id of a mission must fit 16 bits");
    }

    void CheckNumbering(const std::string& table, const DataRow& row, int highest) {
        const int count = static_cast<int>(_ids[table].size());
        const int id = row.Int("ID");
        // The ids in the set differ, so if each lies between 1 and their number there can be no
        // gap. With 1, 2 and 4 the number is 3, and 4 is reported. The highest value is a separate
        // limit, set by the table.
        Require(id >= 1 && id <= count && id <= highest, row, "{} rows are numbered from 1 without gaps, up to {}",
                table, highest);
    }

private:
    // Builds the message only when the rule is broken, though the arguments are worked out either
    // way. The message must be a constant, as its placeholders are checked against the arguments
    // at compile time.
    template <class... Args>
    void Require(bool holds, const DataRow& row, fmt::format_string<Args...> complaint, Args&&... args) {
        if (!holds) {
            _problems.Add(row.place, fmt::format(complaint, std::forward<Args>(args)...));
        }
    }

    void CheckReference(const DataRow& row, const std::string& column, const std::string& target) {
        // A target table that does not exist gives an empty set, so every reference to it is
        // reported.
        Require(_ids[target].contains(row.Int(column)), row, "{}: there is no {} {}", column, target, row.Int(column));
    }

    void CheckReward(const DataRow& row, const std::string& kindColumn, const TableSchema& schema) {
        const std::string countColumn = Replaced(kindColumn, "ID", "Count");
        // An unknown kind is skipped here: it either means no reward or is reported as a
        // reference.
        if (const DataRow* kind = _data.Find("PresentItem", row.Int(kindColumn))) {
            // A reward with no count column of its own shares the row's PresentCount.
            CheckCount(row, schema.FindColumn(countColumn) ? countColumn : "PresentCount",
                       kind->Text("PresentItemType"));
        }
    }

    // With the kind "ePresent_Hero", a count of 12 means hero 12, who must exist. For kinds
    // outside the list it is an amount, and 0 is refused.
    void CheckCount(const DataRow& row, const std::string& column, const std::string& kind) {
        if (kCountsThatAreIds.contains(kind)) {
            CheckReference(row, column, kCountsThatAreIds.at(kind));
        } else {
            Require(row.Int(column) > 0, row, "{} must be above 0", column);
        }
    }

    void CheckEnemy(const DataRow& row, int heroID, int level) {
        // An id of -1 finds no hero and so leaves an empty place unchecked; other unknown ids are
        // reported as references.
        if (const DataRow* hero = _data.Find("Hero", heroID)) {
            // Every two levels add one to the speed, rounded down: a hero of speed 70 passes at
            // level 59, with 99, and fails at level 60, with 100.
            Require(level >= 1 && hero->Int("AttackSpeed") + level / 2 < kSpeedLimit, row,
                    "enemy {} needs a level from 1 up that keeps its speed below {}", heroID, kSpeedLimit);
            CheckHp(row, *hero, level);
        }
    }

    void CheckHp(const DataRow& row, const DataRow& hero, int level) {
        // Level 1 has no growth, and each level after it multiplies by 1.02 plus 0.01 per grade.
        // At grade 3 that is 1.05, so level 101 has about 131.5 times MaxHP: 100,000 becomes some
        // 13 million and passes, while 130,000 becomes 17 million and fails.
        const double growth = std::pow(1.02 + 0.01 * hero.Int("Grade"), level - 1);
        Require(hero.Number("MaxHP") * growth < kHpLimit, row, "hero {} would have 16 million HP or more at level {}",
                hero.Int("ID"), level);
    }

    // Global rows are found by Name and keep their value in Note. A name that is not there counts
    // as 0.
    int Constant(std::string_view name) const {
        const std::vector<DataRow>& rows = _data.Rows("Global");
        const auto row = std::ranges::find(rows, name, [](const DataRow& one) { return one.Text("Name"); });
        return row == rows.end() ? 0 : row->Int("Note");
    }

    const GameData& _data;
    Problems& _problems;
    // The different ids of each table, by table name.
    std::map<std::string, std::set<int>> _ids;
};

}  // namespace

// Goes by the effect's name in EffectID, not by the row's ID. ModelChecks uses it too, for the
// effects that clips show.
bool HasEffectRow(const GameData& data, std::string_view effectID) {
    return std::ranges::any_of(data.Rows("EffectInfo"),
                               [effectID](const DataRow& row) { return row.Text("EffectID") == effectID; });
}

void CheckRows(const GameData& data, Problems& problems) {
    // Rules for a single table. One that is not listed here still gets the checks by column and by
    // numbering.
    const std::map<std::string, void (RowChecker::*)(const DataRow&)> rules = {
        {"Skill", &RowChecker::CheckSkill},          {"Hero", &RowChecker::CheckHero},
        {"EffectInfo", &RowChecker::CheckEffect},    {"Adventure", &RowChecker::CheckStage},
        {"AdvHeroDrop", &RowChecker::CheckDrop},     {"AdvItemDrop", &RowChecker::CheckDrop},
        {"ShopItem", &RowChecker::CheckShopItem},    {"DailyMission", &RowChecker::CheckMission},
        {"NormalMission", &RowChecker::CheckMission}};

    RowChecker checker(data, problems);
    for (const auto& [table, rows] : data.tables) {
        // Tables are keyed here without the ending that schemas carry: "Hero" is looked up as
        // "HeroTable". Without a schema the column checks are left out, but the other rules still
        // run.
        const TableSchema* schema = FindTableSchema(table + "Table");
        for (const DataRow& row : rows) {
            if (schema) {
                checker.CheckColumns(table, row, *schema);
            }
            if (rules.contains(table)) {
                (checker.*rules.at(table))(row);
            }
            for (const auto& [numbered, highest] : kNumberedFromOne) {
                if (table == numbered) {
                    checker.CheckNumbering(table, row, highest);
                }
            }
        }
    }
}

}  // namespace ff::builder
