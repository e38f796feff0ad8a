// The mailbox. A hero or an item that a mail gives is announced ahead of the reply.
#include <algorithm>

#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Shop.h"
#include "server/game/Rewards.h"
#include "server/game/Views.h"

namespace ff::server {
namespace {

// The present is granted before the mail is erased, so a mail refused because a box is full stays
// and can be taken later.
GetPresentResult Take(Request& request, int64_t uid) {
    std::vector<Mail>& box = request.account.mail;
    const auto mail = std::ranges::find(box, uid, &Mail::uid);
    if (mail == box.end()) {
        return eGetPresent_ConfirmError;
    }
    // This is tested here as well, because a mail can expire after the client was sent its list.
    if (mail->HasExpired(request.now)) {
        return eGetPresent_Expier;
    }
    const Granted granted = Grant(request, {mail->presentItemID, mail->count});
    if (granted.outcome != Granted::kGiven) {
        return granted.outcome == Granted::kHeroBoxFull ? eGetPresent_CardInvenFull : eGetPresent_ItemInvenFull;
    }
    // Erasing invalidates the iterator, so the lines below use only what Grant returned.
    box.erase(mail);
    if (granted.hero) {
        request.Push(S2C_GetCard{granted.hero->_baseUID});
    }
    if (granted.item) {
        request.Push(S2C_GetItemInShop{*granted.item});
    }
    return eGetPresent_Success;
}

}  // namespace

HANDLER(C2S_GetPresentList) {
    // Expired mails are dropped for good before the list is built, by the same test that Take
    // uses.
    std::erase_if(request.account.mail, [&](const Mail& mail) { return mail.HasExpired(request.now); });
    request.Reply(MailboxOf(request.account, request.now));
}

HANDLER(C2S_GetPresent) {
    request.Reply(S2C_GetPresent{Take(request, message.uid), message.uid});
}

}  // namespace ff::server
