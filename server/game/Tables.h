// The server's own copy of the data tables.
#pragma once

#include <filesystem>

#include "core/tables/TableSet.h"

namespace ff::server {

// From the built content. Throws std::runtime_error when a table is missing or malformed.
std::shared_ptr<const TableSet> LoadTables(const std::filesystem::path& content);

}  // namespace ff::server
