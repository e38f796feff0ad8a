// What a mail says, by the kind of its reward and of its sender, and which mails "receive all" takes.
#pragma once

#include <string>

#include "core/tables/RewardRows.h"
#include "net/protocol/RewardRecords.h"

namespace ff {

// What a row shows of its reward. Whatever the tables lack is empty.
struct MailLook {
    std::string atlas;
    std::string icon;
    std::string content;
    std::string count;
};

MailLook LookOfMail(const PresentItemData& reward, int32_t count);
// Empty for a sender without a name.
std::string SenderText(PresentType sender);
// The words that confirm a take. Empty for heroes and items, which have screens of their own.
std::string ReceivedText(const PresentItemData& reward, int32_t count);

bool IsTakenByReceiveAll(PresentItemType kind);

}  // namespace ff
