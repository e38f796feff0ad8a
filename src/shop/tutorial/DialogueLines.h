// The lines of an open tutorial dialogue, one per tap, with the player's name put in. A row that claims more lines
// than it can hold shows those it has, and a row without lines closes at the first tap.
#pragma once

#include <string>

#include "core/tables/GuideRows.h"
#include "core/tables/RowList.h"

namespace ff {

class DialogueLines {
public:
    // Shows the first line, if the row has one.
    void Open(RowPtr<DialogueTableData> row, std::string nickname);
    // The next line, or false when the dialogue has closed.
    bool Next();
    void Close();

    bool IsOpen() const { return _row != nullptr; }
    const DialogueTableData* Row() const { return _row.get(); }
    // Empty while no line is shown.
    const std::string& Line() const { return _line; }
    int Count() const;

private:
    void ShowLine(int index);

    RowPtr<DialogueTableData> _row;
    std::string _nickname;
    std::string _line;
    int _next = 0;
};

}  // namespace ff
