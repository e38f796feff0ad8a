// Turns one [Table] section into rows. docs/content.md describes the format.
#pragma once

#include "tools/content/sheets/GameData.h"

namespace ff::builder {

// The cells may refer to any of the data's words, and to the rows that it already holds.
void AddTableRows(const Section& section, GameData& data, Problems& problems);

}  // namespace ff::builder
