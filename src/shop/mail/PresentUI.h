// The mailbox page: it asks for the list, and takes all the currencies in it at one press.
#pragma once

#include <map>

#include "shop/mail/PresentAllRecvUI.h"
#include "shop/mail/PresentSlotPanel.h"

namespace ff {

class PresentUI : public Screen<PresentUI> {
public:
    void Show();
    void Hide();
    static void RepositionIfShown();

    CALLBACK(OnRefleshButtonClick);
    CALLBACK(AllRecvButton);

private:
    void OnCreated() override;
    void Reflesh();
    void Recv_S2C_GetPresent(const S2C_GetPresent& reply);
    void RecvAutoRecvCount(const S2C_GetPresent& reply);
    void AddToSummary(const RewardTotal& taken);

    FIELD(PresentSlotPanel, _pregentPanel);
    double _lastRefleshTime = 0.0;

    // Of the running "receive all": the replies still to come, what each mail holds, and what has been received.
    int _autoRecvCount = 0;
    std::map<int64_t, RewardTotal> _askedFor;
    std::vector<RewardTotal> _dicRecvItems;
};

}  // namespace ff
