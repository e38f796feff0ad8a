// The mailbox's rows, in the server's order. Every list rebuilds them, whether the page is open or not.
#pragma once

#include "engine/ui/DragCamera.h"
#include "shop/mail/PresentSlot.h"

namespace ff {

struct S2C_GetPresent;
struct S2C_GetPresentList;

class PresentSlotPanel : public Component {
public:
    void GetPresentList(const S2C_GetPresentList& reply);
    // The answer to the take button of one row.
    void GetPresent(const S2C_GetPresent& reply);

    const std::vector<Handle<PresentSlot>>& Rows() const { return _presentSlotList; }
    // Null when no row has that mail.
    PresentSlot* GetPresentInfo(int64_t uid) const;
    void Reposition();
    void ScrollToTop() { _draggableCamera->ScrollTo(0.0f); }

private:
    FIELD(DragCamera, _draggableCamera);
    FIELD(Object, _rows);
    FIELD(Object, _emptyNote);
    PROPERTY(std::string, Res_PresentSlot, "PresentSlot");
    std::vector<Handle<PresentSlot>> _presentSlotList;
};

}  // namespace ff
