// The rows of one table in document order, with an index that finds the first row of an ID or a Name.
#pragma once

#include "core/tables/BaseProperty.h"

namespace ff {

class RowIndex {
public:
    static constexpr uint32_t kAbsent = UINT32_MAX;

    virtual ~RowIndex() = default;

    uint32_t PositionOf(int32_t id) const;
    uint32_t PositionOf(std::string_view name) const;

protected:
    void Index(std::vector<const BaseProperty*> rows);

private:
    size_t SlotOf(int32_t id) const;
    size_t SlotOf(std::string_view name) const;

    // Open-addressed tables of positions: building them takes two allocations, where a map takes one for each row.
    std::vector<const BaseProperty*> _rows;
    std::vector<uint32_t> _byId{kAbsent};
    std::vector<uint32_t> _byName{kAbsent};
};

template <class T>
class RowList : public RowIndex {
public:
    RowList() = default;
    explicit RowList(std::vector<RowPtr<T>> rows) : _rows(std::move(rows)) {
        std::vector<const BaseProperty*> bases;
        bases.reserve(_rows.size());
        for (const RowPtr<T>& row : _rows) {
            bases.push_back(row.get());
        }
        Index(std::move(bases));
    }

    const std::vector<RowPtr<T>>& Rows() const { return _rows; }
    RowPtr<T> At(uint32_t position) const { return position < _rows.size() ? _rows[position] : nullptr; }

private:
    std::vector<RowPtr<T>> _rows;
};

}  // namespace ff
