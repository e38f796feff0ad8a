// What raising a hero's level limit (its transcendence, the "beyond" count) costs, for the pages and the server alike.
// Up to kSeveralMaterialsBeyond a raise takes one material and gold; from there on it takes a full row of materials
// and ruby, in tiers that grow with the count.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

namespace ff {

// The first count that is raised with several materials.
inline constexpr int kSeveralMaterialsBeyond = 45;
// The materials that such a raise takes, in every tier.
inline constexpr int kSeveralBeyondMaterials = 3;

// The global constant that holds the gold of a raise from that count.
constexpr std::string_view BeyondGoldName(int beyond) {
    constexpr std::string_view kNames[] = {"HeroBeyond6Gold", "HeroBeyond7Gold", "HeroBeyond8Gold"};
    constexpr int kFirstDearer = 5;
    return beyond < kFirstDearer ? "HeroBeyondGold" : kNames[std::min(beyond - kFirstDearer, 2)];
}

// The global constant that holds the ruby of a raise from that count, or none outside the tiers (below
// kSeveralMaterialsBeyond, and from 155 on).
constexpr std::optional<std::string_view> BeyondRubyName(int beyond) {
    // The first tier spans 40 counts, each later one 10.
    constexpr std::string_view kTiers[] = {"HeroBeyondRuby",    "HeroBeyondRuby140", "HeroBeyondRuby150",
                                           "HeroBeyondRuby160", "HeroBeyondRuby170", "HeroBeyondRuby180",
                                           "HeroBeyondRuby190", "HeroBeyondRuby200"};
    constexpr int kFirstTierEnd = 85;
    constexpr int kTierSpan = 10;
    if (beyond < kSeveralMaterialsBeyond) {
        return std::nullopt;
    }
    const int tier = beyond < kFirstTierEnd ? 0 : 1 + (beyond - kFirstTierEnd) / kTierSpan;
    if (tier >= static_cast<int>(std::size(kTiers))) {
        return std::nullopt;
    }
    return kTiers[tier];
}

}  // namespace ff
