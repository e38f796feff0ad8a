// The game's tunable constants, each a row looked up by Name, and the few limits that are fixed in code.
#pragma once

#include "core/tables/BaseProperty.h"

namespace ff {

// Code asks for these rows by Name, so a constant may change its ID but not its Name.
struct GlobalTableData : BaseProperty {
    static constexpr TableId kTable = TableId::GlobalTable;

    COLUMN(int32_t, Note);  // The value.
    COLUMN(TableText, StringNote);
};

namespace GlobalTableName {
// Each text must equal a row's Name to the letter. The compiler cannot check that, so rename both
// sides together.
constexpr std::string_view kMaxHeroLevel = "MaxHeroLevel";
constexpr std::string_view kHeroBeyondLevel = "HeroBeyondLevel";
constexpr std::string_view kMaxHeroBeyond = "MaxHeroBeyond";
constexpr std::string_view kHeroBeyondGrade = "HeroBeyondGrade";
// BeyondGoldName spells these four names again and chooses among them: counts below 5 use this
// one, 5 uses HeroBeyond6Gold, 6 uses HeroBeyond7Gold, and 7 and above use HeroBeyond8Gold.
constexpr std::string_view kHeroBeyondGold = "HeroBeyondGold";
constexpr std::string_view kHeroBeyond6Gold = "HeroBeyond6Gold";
constexpr std::string_view kHeroBeyond7Gold = "HeroBeyond7Gold";
constexpr std::string_view kHeroBeyond8Gold = "HeroBeyond8Gold";
// The tiers of BeyondRubyName, which repeats the texts. Counts 45 to 84 use this one, 85 to 94
// HeroBeyondRuby140, and so on by tens up to 145 to 154 with HeroBeyondRuby200.
constexpr std::string_view kHeroBeyondRuby = "HeroBeyondRuby";
constexpr std::string_view kHeroBeyondRuby140 = "HeroBeyondRuby140";
constexpr std::string_view kHeroBeyondRuby150 = "HeroBeyondRuby150";
constexpr std::string_view kHeroBeyondRuby160 = "HeroBeyondRuby160";
constexpr std::string_view kHeroBeyondRuby170 = "HeroBeyondRuby170";
constexpr std::string_view kHeroBeyondRuby180 = "HeroBeyondRuby180";
constexpr std::string_view kHeroBeyondRuby190 = "HeroBeyondRuby190";
constexpr std::string_view kHeroBeyondRuby200 = "HeroBeyondRuby200";
constexpr std::string_view kHeroUltimateEnchantGrade = "HeroUltimateEnchantGrade";
constexpr std::string_view kHeroUltimateEnchantGold = "HeroUltimateEnchantGold";
constexpr std::string_view kHeroEvolutionEnchant = "HeroEvolutionEnchant";
constexpr std::string_view kHeroEvolutionGold = "HeroEvolutionGold";
constexpr std::string_view kHeroEvolutionLevel = "HeroEvolutionLevel";
// EnchantRules.h has a hero's highest level as a fixed 5 too, which a change to this row does not
// move.
constexpr std::string_view kMaxHeroEnchant = "MaxHeroEnchant";
constexpr std::string_view kMaxItemAwake_Weapon = "MaxItemAwake_Weapon";
constexpr std::string_view kMaxItemAwake_Armor = "MaxItemAwake_Armor";
constexpr std::string_view kLastAdvIdx = "LastAdvIdx";
constexpr std::string_view kLastAdvPage = "LastAdvPage";
}  // namespace GlobalTableName

namespace MaxEnum {
constexpr int eStartCardInven = 20;
constexpr int eMaxCardInven = 300;
// The table has rows named for these two limits as well, and changing a row leaves these numbers
// as they are.
constexpr int eMaxItemAwake_Weapon = 1000;
constexpr int eMaxItemAwake_Armor = 500;
}  // namespace MaxEnum

}  // namespace ff
