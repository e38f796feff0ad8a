/*
 * Works out level limits from the global table and words them for the transcendence pages, and
 * holds the refusal texts those pages share. MaxLevelChange asks LevelLimitAt twice, for the
 * present count and the next one.
 */
#include "growth/beyond/BeyondTexts.h"

#include "core/data/Table.h"
#include "core/tables/Formulas.h"
#include "core/tables/GlobalRows.h"
#include "net/protocol/messages/Hero.h"

namespace ff {
namespace {

constexpr ResultText kRefusals[] = {
    {kHeroBeyond_NotEnoughGold, "HeroBeyondUI_NotEnoughGold_Message"},
    {kHeroBeyond_DestHeroLowerGrade, "HeroBeyondUI_IsGradeLow_Message"},
    {kHeroBeyond_SrcHeroLowerGrade, "HeroBeyondUI_MaterialIsGradeLow_Message"},
    {kHeroBeyound_SrcHeroNotMatch, "HeroBeyondUI_IsNotSameType_Message"},
    {kHeroBeyound_SrcHeroInTeam, "HeroBeyondUI_MaterialSetTeam_Message"},
    {kHeroBeyound_Max, "HeroBeyondUI_NoMoreBeyond"},
    {kHeroBeyond_NotEnoughRuby, "HeroBeyondUI_NotEnoughRuby_Message"},
};

}  // namespace

int LevelLimitAt(int beyond) {
    return RaisedLevelLimit(GlobalValue(GlobalTableName::kMaxHeroLevel), GlobalValue(GlobalTableName::kHeroBeyondLevel),
                            beyond);
}

std::string MaxLevelChange(int beyond) {
    // For a hero transcended twice this compares the limits at 2 and at 3.
    return GameText("HeroBeyondUI_MaxLevel", LevelLimitAt(beyond), LevelLimitAt(beyond + 1));
}

std::span<const ResultText> BeyondRefusals() {
    // The table lives as long as the program, so the span stays valid for its callers.
    return kRefusals;
}

}  // namespace ff
