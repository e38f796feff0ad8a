// One loaded set of all the XML tables. A table that was never loaded is empty. Copies share their rows, and reading
// from several threads is safe.
#pragma once

#include "core/tables/RowList.h"

#include <functional>

namespace ff {

class TableSet {
public:
    // Gives the text of the document with this table name, or none when there is no such document.
    using DocumentSource = std::function<std::optional<std::string>(std::string_view tableName)>;

    // Reads the downloaded tables in load order and stops at the first that is missing or fails.
    [[nodiscard]] bool LoadDownloaded(const DocumentSource& source);

    // Replaces one table. On failure it logs the table, row and attribute as an error and keeps the old rows.
    [[nodiscard]] bool Load(std::string_view tableName, std::string document);

    template <class T>
    void Replace(std::vector<RowPtr<T>> rows) {
        _lists[static_cast<size_t>(T::kTable)] = std::make_shared<const RowList<T>>(std::move(rows));
    }

    // In document order; valid until the table is replaced.
    template <class T>
    const std::vector<RowPtr<T>>& Rows() const {
        return List<T>().Rows();
    }

    // Each look-up gives the first match in document order, or none.
    template <class T>
    RowPtr<T> Find(int32_t id) const {
        return List<T>().At(List<T>().PositionOf(id));
    }

    template <class T>
    RowPtr<T> Find(std::string_view name) const {
        return List<T>().At(List<T>().PositionOf(name));
    }

    template <class T, class Predicate>
    RowPtr<T> FindIf(Predicate matches) const {
        for (const RowPtr<T>& row : Rows<T>()) {
            if (matches(*row)) {
                return row;
            }
        }
        return nullptr;
    }

    // The value of a named game constant. A missing one is a fault and reads as 0.
    int32_t Constant(std::string_view name) const;

private:
    template <class T>
    const RowList<T>& List() const {
        static const RowList<T> kEmpty;
        const RowIndex* list = _lists[static_cast<size_t>(T::kTable)].get();
        return list ? static_cast<const RowList<T>&>(*list) : kEmpty;
    }

    std::array<std::shared_ptr<const RowIndex>, kTableCount> _lists;
};

}  // namespace ff
