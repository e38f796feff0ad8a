#include "core/tables/RowList.h"

#include <algorithm>
#include <bit>

namespace ff {
namespace {

// The slot that holds a matching position, or the free one where it belongs. The size is a power of two.
template <class Matches>
size_t Probe(const std::vector<uint32_t>& slots, size_t hash, Matches matches) {
    const size_t mask = slots.size() - 1;
    size_t slot = hash & mask;
    while (slots[slot] != RowIndex::kAbsent && !matches(slots[slot])) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

}  // namespace

void RowIndex::Index(std::vector<const BaseProperty*> rows) {
    _rows = std::move(rows);
    _byId.assign(std::bit_ceil(_rows.size() * 2 + 1), kAbsent);
    _byName = _byId;
    for (uint32_t position = 0; position < _rows.size(); ++position) {
        for (uint32_t* first : {&_byId[SlotOf(_rows[position]->ID)], &_byName[SlotOf(_rows[position]->Name)]}) {
            *first = std::min(*first, position);
        }
    }
}

uint32_t RowIndex::PositionOf(int32_t id) const {
    return _byId[SlotOf(id)];
}

uint32_t RowIndex::PositionOf(std::string_view name) const {
    return _byName[SlotOf(name)];
}

size_t RowIndex::SlotOf(int32_t id) const {
    // Ids come in runs and round numbers; multiplying by the golden ratio spreads them.
    const size_t hash = (static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15) >> 32;
    return Probe(_byId, hash, [&](uint32_t position) { return _rows[position]->ID == id; });
}

size_t RowIndex::SlotOf(std::string_view name) const {
    return Probe(_byName, std::hash<std::string_view>()(name),
                 [&](uint32_t position) { return _rows[position]->Name == name; });
}

}  // namespace ff
