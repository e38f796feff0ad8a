/*
 * Describes every table's document and supplies the sinks that build its rows. Describe derives a
 * schema from a row type, TableSchemas keeps one for each TableId, and FindTableSchema picks one
 * by name. A schema's makeSink hides the row type behind RowSink: its rows are first filled
 * through Row, then completed through Link, and last handed to the table set by ReplaceTable.
 * RowSource::States lets a Link tell an attribute that was given from a field left at its default.
 */
#include "core/tables/TableSchema.h"

#include "core/tables/Rows.h"
#include "core/tables/TableSet.h"

#include <algorithm>

namespace ff {
namespace {

// The rows of a table are one allocation, which lives, with the document that their texts lie in, while any of them is
// held.
template <class T>
class TypedSink : public RowSink {
public:
    // The deleter owns a share of the document's text, so the text is released only after the rows
    // that point into it are destroyed.
    TypedSink(size_t rowCount, std::shared_ptr<const std::string> text)
        : _storage(new T[rowCount], [text = std::move(text)](T* rows) { delete[] rows; }), _rowCount(rowCount) {}

    // The index is not checked; it must be below the row count given to the constructor.
    BaseProperty& Row(size_t index) override { return _storage[index]; }

    void Link([[maybe_unused]] size_t index, [[maybe_unused]] const RowSource& source) override {
        // Row types without a Link member compile to an empty body, so a type opts in just by
        // declaring one.
        if constexpr (requires { _storage[index].Link(source); }) {
            _storage[index].Link(source);
        }
    }

    void ReplaceTable(TableSet& tables) override {
        std::vector<RowPtr<T>> rows;
        rows.reserve(_rowCount);
        for (size_t index = 0; index < _rowCount; ++index) {
            // Each pointer shares the count of the whole block but points at its own row. No row
            // needs its own allocation, and one held row keeps the entire block alive.
            rows.emplace_back(_storage, &_storage[index]);
        }
        // The sink keeps its own share of the storage, so the rows stay valid here even if the
        // table set drops them.
        tables.Replace<T>(std::move(rows));
    }

private:
    std::shared_ptr<T[]> _storage;
    size_t _rowCount;
};

// Builds the schema of T by constructing one row that reports its own columns, so the field
// declarations are the single source of names, types and offsets.
template <class T>
TableSchema Describe(std::string_view arrayElement, std::string_view rowElement) {
    TableSchema schema{T::kTable, EnumName(T::kTable), arrayElement, rowElement};
    // The lambda captures nothing, which lets it convert to the plain function pointer in the
    // schema; the row type is fixed by the template argument.
    schema.makeSink = [](size_t rowCount, std::shared_ptr<const std::string> text) {
        return std::unique_ptr<RowSink>(new TypedSink<T>(rowCount, std::move(text)));
    };
    // Constructing the specimen is what fills `schema.columns`, as its field initialisers append
    // to the list passed in. The specimen itself is never read, and the columns end up in
    // declaration order.
    [[maybe_unused]] const T specimen{&schema.columns};
    return schema;
}

}  // namespace

// The array is built on the first call and lives until the program ends, so pointers to schemas
// and columns may be kept. Its entries must stand in the order of TableId, because FindTableSchema
// uses the enumerator's value as the index: SkillTable is 2 and so must be the third entry. A
// missing entry would still compile and leave a default schema with a null makeSink at the end.
std::span<const TableSchema> TableSchemas() {
    static const std::array<TableSchema, kTableCount> kSchemas = {
        Describe<GameMessage>("InGameMessage", "GameMessage"),
        Describe<EffectInfo>("EffectInfos", "EffectInfo"),
        Describe<Skill>("Skills", "Skill"),
        Describe<Hero>("Heroes", "Hero"),
        Describe<ItemData>("Items", "ItemData"),
        Describe<GlobalTableData>("GlobalTables", "GlobalTable"),
        Describe<LevelData>("Levels", "LevelData"),
        Describe<DailyDungeonData>("DailyDungeons", "DailyDungeonData"),
        Describe<PresentItemData>("PresentItems", "PresentItemData"),
        Describe<SoulStoneData>("SoulStones", "SoulStoneData"),
        Describe<AdventureData>("Adventures", "AdventureData"),
        Describe<AdventureThemeData>("AdventureThemes", "AdventureThemeData"),
        Describe<DailyMissionData>("DailyMissions", "DailyMissionData"),
        Describe<NormalMissionData>("NormalMissions", "NormalMissionData"),
        Describe<TowerData>("TowerDatas", "TowerData"),
        Describe<BibleData>("BibleDatas", "BibleData"),
        Describe<BibleGroupData>("BibleGroupDatas", "BibleGroupData"),
        Describe<ShopGroupData>("ShopGroupDatas", "ShopGroupData"),
        Describe<ShopItemData>("ShopItemDatas", "ShopItemData"),
        Describe<TipInfo>("TipInfoes", "TipInfo"),
        Describe<TutorialTableData>("Tutorials", "Tutorial"),
        Describe<DialogueTableData>("Dialogues", "Dialogue"),
        Describe<RequestMessageTableData>("RequestMessages", "RequestMessage"),
        Describe<DailyRewardTableData>("DailyRewards", "DailyReward"),
        Describe<GuildTableData>("GuildDatas", "GuildData"),
        Describe<GuildAttendanceRewardData>("GuildAttendanceRewardDatas", "GuildAttendanceRewardData"),
        Describe<GuildBossRewardData>("GuildBossRewardDatas", "GuildBossRewardData"),
        Describe<ShopPackageData>("ShopPackageDatas", "ShopPackageData"),
        Describe<AdvHeroDropData>("AdvHeroDropDatas", "AdvHeroDropData"),
        Describe<AdvItemDropData>("AdvItemDropDatas", "AdvItemDropData"),
        Describe<MiningDungeonData>("MiningDungeonDatas", "MiningDungeonData"),
        Describe<MileageBoxData>("MileageBoxDatas", "MileageBoxData"),
        Describe<HalloweenBoxData>("HalloweenBoxDatas", "HalloweenBoxData"),
        Describe<SpecialDailyRewardTableData>("SpecialDailyRewards", "SpecialDailyReward"),
        Describe<ScenarioTableData>("ScenarioTableDatas", "ScenarioTableData"),
        Describe<GuideTableData>("GuideTableDatas", "GuideTableData"),
        Describe<GuideGroupTableData>("GuideGroupTableDatas", "GuideGroupTableData"),
        Describe<LevelBonusTableData>("LevelBonusTableDatas", "LevelBonusTableData"),
        Describe<ConnectionRewardData>("ConnectionRewardDatas", "ConnectionRewardData"),
        Describe<ArenaRankReward>("ArenaRankRewards", "ArenaRankReward"),
        Describe<WorldBossRankReward>("WorldBossRankRewards", "WorldBossRankReward"),
        Describe<GrowthSupportBoxData>("GrowthSupportBoxDatas", "GrowthSupportBoxData"),
        Describe<PurchaseBonusData>("PurchaseBonusDatas", "PurchaseBonusData"),
        Describe<TeamLevelBuffData>("TeamLevelBuffDatas", "TeamLevelBuffData"),
        Describe<InGameSystemMessageData>("InGameSystemMessageDatas", "InGameSystemMessageData"),
        Describe<PrologueTableData>("PrologueTableDatas", "PrologueTableData"),
        Describe<BundleProperty>("BundleInfo", "Data"),
    };
    return kSchemas;
}

const TableSchema* FindTableSchema(std::string_view name) {
    // The name must match an enumerator exactly, case included; any other gives null.
    const std::optional<TableId> id = ParseEnum<TableId>(name);
    return id ? &TableSchemas()[static_cast<size_t>(*id)] : nullptr;
}

// The result points into `columns`, so it holds only while that vector is left unchanged.
const TableColumn* TableSchema::FindColumn(std::string_view attribute) const {
    const auto found = std::ranges::find(columns, attribute, &TableColumn::name);
    return found == columns.end() ? nullptr : &*found;
}

// Converts the field's address to an offset in the row, finds the column with that offset and
// tests the bit at the column's position: the fifth column uses bit 4. The field must therefore be
// a member of `row` itself. One that is not a column counts as not stated.
bool RowSource::States(const void* field) const {
    const ptrdiff_t offset = static_cast<const char*>(field) - reinterpret_cast<const char*>(&row);
    const auto found = std::ranges::find(schema.columns, offset, &TableColumn::offset);
    // Bits are matched to columns by position and the subscript is unchecked, so a schema must
    // keep within kMaxColumns columns.
    return found != schema.columns.end() && stated[found - schema.columns.begin()];
}

}  // namespace ff
