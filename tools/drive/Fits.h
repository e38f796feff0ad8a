// Whether every shown text fits where the layout means it to, in whatever language the game speaks.
#pragma once

#include <string>
#include <vector>

#include "tools/drive/Words.h"

namespace ff::drive {

// Reads `except NAME "REASON"...`, if that follows: what the player would accept as it is, and why.
std::vector<std::string> TakeFitExceptions(Words& words);

// The texts that do not fit, one a line, but for those at or below an excepted name or over one; empty when all fit.
std::string UnfitTexts(const std::vector<std::string>& excepted);

}  // namespace ff::drive
