// Starting the game, and loading its tables.
#include <pugixml.hpp>

#include "core/tables/TableSchema.h"
#include "core/tables/TableSet.h"
#include "tools/bench/Launch.h"
#include "tools/bench/Measures.h"
#include "tools/bench/Samples.h"
#include "tools/drive/Player.h"

namespace ff::bench {
namespace {

using Documents = std::map<std::string_view, std::string>;

// Run before any launch is timed, so a client that opens on another page stops the measurement
// with an exception.
void CheckFirstFrameIsTitle() {
    drive::Player player;
    player.Start();
    if (!drive::IsShown("MainTitleUI")) {
        throw drive::Failure("the first frame is not the title's");
    }
}

// The keys only view the schemas' names, so those names must outlive the map.
Documents ReadDocuments() {
    Documents documents;
    for (const TableSchema& schema : TableSchemas().first(kDownloadedTableCount)) {
        const auto file = ContentFolder() / "tables" / "English" / fmt::format("{}.xml", schema.name);
        // An unreadable file becomes an empty text, in which pugixml finds no root element, so it
        // fails at parsing rather than here.
        documents[schema.name] = ReadFile(file).value_or("");
    }
    return documents;
}

// Both sides are handed their own copies of the texts, and parse them in place.
double TimeLoading(Documents documents) {
    // Built before the clock starts, so that only the loading is timed. Each text is moved out, so
    // a name can be served once.
    TableSet tables;
    return MillisecondsOf([&] {
        if (!tables.LoadDownloaded([&](std::string_view name) { return std::move(documents.at(name)); })) {
            throw drive::Failure("the tables do not load");
        }
    });
}

double TimeParsing(Documents documents) {
    return MillisecondsOf([&] {
        for (auto& [name, text] : documents) {
            // The temporary document is destroyed within the timing, before its text, which it
            // points into.
            if (!pugi::xml_document().load_buffer_inplace(text.data(), text.size())) {
                throw drive::Failure("{} does not parse", name);
            }
        }
    });
}

}  // namespace

void MeasureStartUp(const Effort& effort, Report& report) {
    CheckFirstFrameIsTitle();
    const TemporaryFolder data;
    Samples game;
    Samples bare;
    // Taking turns spreads any drift in the machine's speed over both sides.
    for (int start = 0; start < effort.starts; ++start) {
        game.Add(Launch("fivefold", {"--verbose", "--data-dir", data.Path().string()}).milliseconds);
        bare.Add(Launch("fivefold-bare").milliseconds);
    }
    report.Add(Figure::kStartUp, game.Median() / bare.Median(),
               fmt::format("{:.0f} ms over {:.0f} ms", game.Median(), bare.Median()));
}

void MeasureTables(const Effort& effort, Report& report) {
    const Documents documents = ReadDocuments();
    Samples loading;
    Samples parsing;
    for (int load = 0; load < effort.tableLoads; ++load) {
        loading.Add(TimeLoading(documents));
        parsing.Add(TimeParsing(documents));
    }
    // Medians of 30 ms loading and 20 ms parsing give 1.5: loading costs half as much again as
    // bare parsing. Reading the files counts in neither.
    report.Add(
        Figure::kTables, loading.Median() / parsing.Median(),
        fmt::format("{:.3f} ms over {:.3f} ms; {} tables", loading.Median(), parsing.Median(), documents.size()));
}

}  // namespace ff::bench
