// The colours, sprites and words that mark a hero's grade and class and an item's second stat.
#pragma once

#include "core/tables/Enums.h"
#include "engine/base/Math.h"

#include <string>

namespace ff {

// The texts are opening colour tags; the caller closes them with "[-]".
namespace CardColor {
std::string GetCardColor(int grade);
std::string GetNameTitleColor(int grade);
Color GetCardColorRGBA(int grade);
// For the name of a player who owns this many stages.
std::string GetDMNameColor(int count);
}  // namespace CardColor

namespace CardString {
constexpr const char* NormalCardStarSprite = "CARD-STAR-SMALL";
constexpr const char* AwakeningCardStarSprite = "CARD-STAR_purple";

std::string GetCardBG(int grade);
std::string GetCardStar(int grade);
std::string GetTypeIcon(CardType type);
}  // namespace CardString

namespace StringUtil {
// Empty for none.
std::string GetItemSubTypeString(ItemSubType subType);
}  // namespace StringUtil

}  // namespace ff
