// How each kind of battle describes its reward on the result screen.
#pragma once

#include <cstdint>
#include <string>

namespace ff {

enum DropItemType : uint8_t;

// Empty for a reward that cannot be shown, such as one whose table row is missing.
struct ResultReward {
    enum class Atlas { kItems, kShared, kShop, kCards };

    Atlas atlas = Atlas::kItems;
    std::string icon{};
    std::string name{};
    int grade = 0;  // Only heroes and items have one.
};

ResultReward GoldReward(int64_t count);
ResultReward TopazReward(int64_t count);
ResultReward BossReward(int gold);
ResultReward DropReward(DropItemType itemType, int dropItemUID, int64_t count);
// A hero's row comes in `itemCount`. So does an item's in the tower, while the daily dungeon has `subItemID` for it.
ResultReward TowerReward(int presentItemID, int itemCount);
ResultReward DailyDungeonReward(int presentItemID, int subItemID, int itemCount);
ResultReward MiningReward(int tableID, int eventRatio);

}  // namespace ff
