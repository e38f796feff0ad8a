// Limits and markers that several features share.
#pragma once

#include <cstdint>
#include <string_view>

namespace ff {

// The adventure map shows its stages nine to a page.
inline constexpr int kStagesPerPage = 9;

namespace ClientConst {
constexpr uint8_t kByteBadIndex = 255;
constexpr int kMaxActiveSkill = 2;
constexpr int kMaxPartyCharacter = 5;
}  // namespace ClientConst

namespace TutorialConst {
constexpr int kMaxDialogueText = 5;
}  // namespace TutorialConst

namespace UIConst {
constexpr std::string_view GameSaveSlotScreen = "GameSaveSlotScreen";
constexpr std::string_view CharacterSelectScreen = "CharacterSelectScreen";
constexpr std::string_view HeroSelectScreen = "HeroSelectScreen";
constexpr std::string_view WorldmapScreen = "WorldmapScreen";
constexpr std::string_view LoadingScreen = "LoadingScreen";
}  // namespace UIConst

}  // namespace ff
