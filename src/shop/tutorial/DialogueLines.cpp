/*
 * Walks a row's texts: Open shows the first, each Next the one after it, and Close drops the row.
 * _next is the index to show next, 0 while none has been shown.
 */
#include "shop/tutorial/DialogueLines.h"

#include <algorithm>

#include "engine/text/Strings.h"

namespace ff {

void DialogueLines::Open(RowPtr<DialogueTableData> row, std::string nickname) {
    _row = std::move(row);
    _nickname = std::move(nickname);
    _line.clear();
    _next = 0;
    if (Count() > 0) {
        ShowLine(0);
    }
}

int DialogueLines::Count() const {
    // Step 5 with three texts gives 3; a negative Step gives 0.
    return _row ? std::clamp(_row->Step, 0, static_cast<int>(_row->Text.size())) : 0;
}

bool DialogueLines::Next() {
    if (_row && _next > 0 && _next < Count()) {
        ShowLine(_next);
        return true;
    }
    Close();
    return false;
}

void DialogueLines::Close() {
    _row = nullptr;
    _line.clear();
    _next = 0;
}

void DialogueLines::ShowLine(int index) {
    _line = ReplaceAll(_row->Text[index], "$nickname", _nickname);
    _next = index + 1;
}

}  // namespace ff
