/*
 * Reads the server's tables from the content's English folder, one XML file for each name that
 * TableSet asks for, and shares them as read-only data.
 */
#include "server/game/Tables.h"

#include <fmt/core.h>

#include "engine/base/Files.h"

namespace ff::server {

std::shared_ptr<const TableSet> LoadTables(const std::filesystem::path& content) {
    const std::filesystem::path folder = content / "tables" / "English";
    auto tables = std::make_shared<TableSet>();
    if (!tables->LoadDownloaded(
            [&](std::string_view name) { return ReadFile(folder / fmt::format("{}.xml", name)); })) {
        throw std::runtime_error(fmt::format("cannot read the tables in {}", folder.string()));
    }
    return tables;
}

}  // namespace ff::server
