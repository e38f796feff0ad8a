// The mailbox's list, in the server's order. Every list replaces it, whether the page is open or not. Only the rows in
// view have objects, so a long list costs no more than a short one.
#pragma once

#include "screens/lists/RecycledHeroList.h"
#include "shop/mail/PresentSlot.h"

namespace ff {

struct S2C_GetPresent;
struct S2C_GetPresentList;

class PresentSlotPanel : public Component {
public:
    void GetPresentList(const S2C_GetPresentList& reply);
    // The answer to the take button of one row.
    void GetPresent(const S2C_GetPresent& reply);

    const std::vector<PresentInfo>& Mails() const { return _mails; }
    // The rows that have objects, in list order.
    std::vector<PresentSlot*> Rows() const;
    // Null when no row in view has that mail.
    PresentSlot* GetPresentInfo(int64_t uid) const;
    void Reposition();
    void ScrollToTop();

private:
    FIELD(RecycledHeroList, _list);
    FIELD(Object, _emptyNote);
    std::vector<PresentInfo> _mails;
};

}  // namespace ff
