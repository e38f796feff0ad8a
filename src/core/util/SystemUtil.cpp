/*
 * Splits durations into two units for the game's texts, and finds or changes objects in a tree.
 * The searches accept a null start and answer null, so their results can be chained; the functions
 * that change objects need a real one.
 */
#include "core/util/SystemUtil.h"

#include "core/text/Texts.h"
#include "engine/scene/Object.h"

namespace ff::SystemUtil {
namespace {

constexpr int64_t kMinuteSeconds = 60;
constexpr int64_t kHourSeconds = 60 * kMinuteSeconds;
constexpr int64_t kDaySeconds = 24 * kHourSeconds;

}  // namespace

// Anything below the second unit is dropped: 93784 seconds, or 1 day, 2:03:04, give 1 and 2, and
// 7384 give 2 and 3. The second number may be 0, as for exactly one day.
std::string GetSecondsToString(int64_t seconds) {
    if (seconds >= kDaySeconds) {
        return GameText("GuildBossUI_DayTime", seconds / kDaySeconds, seconds % kDaySeconds / kHourSeconds);
    }
    if (seconds >= kHourSeconds) {
        return GameText("GuildBossUI_HourTime", seconds / kHourSeconds, seconds % kHourSeconds / kMinuteSeconds);
    }
    return seconds > 0 ? TimeString(seconds) : "";
}

// Minutes may pass 59: 3700 seconds give 61 and 40. Unlike GetSecondsToString, it gives a text for
// 0 as well.
std::string TimeString(int64_t seconds) {
    if (seconds < kMinuteSeconds) {
        return GameText("GuildBossUI_SecondTime", seconds);
    }
    return GameText("GuildBossUI_MinuteTime", seconds / kMinuteSeconds, seconds % kMinuteSeconds);
}

Object* FindChild(Object* cur, std::string_view name) {
    return cur ? cur->Find(name) : nullptr;
}

Object* FindChildOnActive(Object* cur, std::string_view name) {
    // A start that is itself hidden, or lies below a hidden object, ends the search at once.
    return cur && cur->IsActiveInHierarchy() ? cur->Find(name, Hidden::kSkipped) : nullptr;
}

Object* GetChildObjectByName(Object* parent, std::string_view name) {
    if (!parent) {
        return nullptr;
    }
    for (const auto& child : parent->Children()) {
        // The first child wins when several share the name.
        if (child->Name() == name) {
            return child.get();
        }
    }
    return nullptr;
}

void SetActiveWithDescendants(Object& cur, bool active) {
    // Showing an object runs handlers that may change the tree, so the walk ends first.
    std::vector<Handle<Object>> objects;
    cur.ForEach([&](Object& object) { objects.emplace_back(&object); });
    for (const Handle<Object>& object : objects) {
        // A handler run for an earlier object may have destroyed this one. Objects that handlers
        // add are not in the list and keep their state.
        if (object) {
            object->SetActive(active);
        }
    }
}

void SetLayer(Object& cur, int layer) {
    cur.SetLayerRecursively(layer);
}

}  // namespace ff::SystemUtil
