// Writes the game's data in the forms that the client and the server read.
#pragma once

#include "tools/content/sheets/GameData.h"

namespace ff::builder {

// Emits every XML table in every language, and the packaged text tables. Refuses an unknown table or column, and a
// value that the client's reader would not take.
void WriteTables(const GameData& data, Output& output);

}  // namespace ff::builder
