// Nicknames, linking, withdrawal, the push setting, coupons and the tutorial.
#include <algorithm>

#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Advert.h"
#include "server/game/Rewards.h"

namespace ff::server {
namespace {

// Both bounds are included and count UTF-16 units, not bytes or visible characters: a character
// outside the basic plane counts as two.
constexpr size_t kShortestNickname = 2;
constexpr size_t kLongestNickname = 8;

struct Coupon {
    std::string_view code;
    PresentItemType type;
    int32_t count;
};

// Codes have to be in lower case, since the typed text is lowered before the search. They must
// also differ from each other, as the first match wins and the code is what marks a coupon as
// used.
constexpr Coupon kCoupons[] = {
    {"fivefold", PresentItemType::ePresent_Ruby, 100},
    {"emberwick", PresentItemType::ePresent_Gold, 20'000},
    {"lantern", PresentItemType::ePresent_PP, 30},
};

// The forbidden characters are tested byte by byte as unsigned char. With a signed char the bytes
// of multi-byte UTF-8 characters would be negative, fall below the space, and bar every name
// beyond ASCII.
bool IsWellFormedNickname(const std::string& nickname) {
    const size_t length = Utf16Length(nickname);
    // Brackets would be read as colour tags wherever the name is shown.
    const auto isForbidden = [](unsigned char c) { return c <= ' ' || c == '[' || c == ']'; };
    // Invisible and direction-changing characters would let one name pass for another.
    return length >= kShortestNickname && length <= kLongestNickname && std::ranges::none_of(nickname, isForbidden) &&
           !HasControlOrFormat(nickname);
}

// Simulated players hold names too, and have no account.
bool IsTakenByAnother(Request& request, const std::string& nickname) {
    const Account* holder = request.store.FindByNickname(nickname);
    const std::optional<Profile> shown = request.shared.FindProfileByNickname(nickname);
    // A match with the player's own uid does not count as taken in either lookup.
    return (holder && holder->uid != request.account.uid) || (shown && shown->uid != request.account.uid);
}

// This gives the first name only, and free of charge; once the account has a name, ChangeNickname
// is the way to another.
MakeNickNameResult MakeNickname(Request& request, const std::string& nickname) {
    if (!request.account.nickname.empty()) {
        return eAlreadySaveNickName;
    }
    if (!IsWellFormedNickname(nickname)) {
        return eBadNickName;
    }
    if (IsTakenByAnother(request, nickname)) {
        return eAlreadyMakeNickName;
    }
    request.account.nickname = nickname;
    return eMakeNickNameSuccess;
}

ChangeNickNameResult ChangeNickname(Request& request, const std::string& nickname) {
    // IsTakenByAnother lets the player's own name through, so without this test asking for the
    // present name could cost a ticket.
    if (nickname == request.account.nickname) {
        return kChangeNickNameResult_SameNickName;
    }
    if (!IsWellFormedNickname(nickname)) {
        return kChangeNickNameResult_BadNickName;
    }
    if (IsTakenByAnother(request, nickname)) {
        return kChangeNickNameResult_AlreadyMakeNickName;
    }
    // The ticket is the last condition, so a refused name does not use one up.
    if (!Spend(request.account.wallet.nicknameTickets, 1)) {
        return kChangeNickNameResult_TicketZero;
    }
    request.account.nickname = nickname;
    return kChangeNickNameResult_Success;
}

// A malformed id is a bad request and throws, while the two cases of an existing link are ordinary
// answers to the player.
AccountMappingResult Link(Request& request, const std::string& loginId) {
    if (loginId.empty() || MayHaveBeenMalformed(loginId)) {
        throw BadRequest("it has no well-formed login id");
    }
    if (request.account.membership.linked) {
        return kAccountMapping_CurrentAccountAlreadyMapping;
    }
    // A login that already leads to an account is refused, so linking cannot attach it to a second
    // one.
    if (!request.store.AccountsOf(loginId).empty()) {
        return kAccountMapping_SocialAccountOtherMapping;
    }
    // The login in the store and the flag on the account go together: the flag is what refuses a
    // second link for this account.
    request.store.AddLogin(loginId, request.account.uid);
    request.account.membership.linked = true;
    return kAccountMapping_Success;
}

CouponResult Redeem(Request& request, const std::string& code) {
    if (code.empty()) {
        return eCouponTextEmpty;
    }
    // The search gives the end of the array, not null, when no code matches, so that is what must
    // be compared before coupon is read.
    const Coupon* coupon = std::ranges::find(kCoupons, code, &Coupon::code);
    if (coupon == std::end(kCoupons)) {
        return eCouponNotFound;
    }
    std::vector<std::string>& used = request.account.perks.usedCoupons;
    if (std::ranges::count(used, code) > 0) {
        return eCouponAlreadyUse;
    }
    // The list belongs to the account, so each account can redeem each code once. The reward
    // itself goes to the mailbox, not straight to the wallet.
    used.push_back(code);
    SendMail(request, ePresent_Coupon, RewardOf(request.tables, coupon->type, coupon->count));
    return eCouponSuccess;
}

}  // namespace

HANDLER(C2S_MakeNickName) {
    request.Reply(S2C_MakeNickName{MakeNickname(request, message.nickname)});
}

HANDLER(C2S_NickNameTicketCount) {
    request.Reply(S2C_NickNameTicketCount{request.account.wallet.nicknameTickets});
}

// The reply carries the name as it stands afterwards: the new one on success, the old one on a
// refusal.
HANDLER(C2S_ChangeNickName) {
    const ChangeNickNameResult result = ChangeNickname(request, message.nickname);
    request.Reply(S2C_ChangeNickName{result, request.account.nickname});
}

HANDLER(C2S_AccountMapping) {
    request.Reply(S2C_AccountMapping{Link(request, message.id)});
}

// This only sets a flag; nothing of the account is erased here.
HANDLER(C2S_Unregist) {
    request.account.membership.withdrawn = true;
    request.Reply(S2C_Unregist{});
}

HANDLER(C2S_PushStatus) {
    request.Reply(S2C_PushStatus{request.account.membership.wantsPush});
}

HANDLER(C2S_PushSet) {
    request.account.membership.wantsPush = message.status;
    request.Reply(S2C_PushSet{message.status});
}

// This server sends no push messages and shows no adverts of its own, so it has no use for either key.
HANDLER(C2S_RegisterPushKey2) {}
HANDLER(C2S_GoogleAdvertID) {}

// Spaces around the code and its case do not matter: " FiveFold " becomes "fivefold". Text of
// spaces alone ends up empty and gets eCouponTextEmpty.
HANDLER(C2S_Coupon) {
    request.Reply(S2C_Coupon{Redeem(request, ToLower(Trim(message.couponText)))});
}

HANDLER(C2S_TutorialClear) {
    int64_t& mask = request.account.progress.tutorial;
    if (message.tutorialIdx >= 0 && message.tutorialIdx <= kTutorialScenarios) {
        // Index 3 on a mask of 1 gives 1 | 8 = 9, which SettledTutorial then takes. The 64-bit one
        // keeps the shift in the mask's width, and an index out of range leaves the mask
        // unchanged.
        mask = SettledTutorial(mask | int64_t{1} << message.tutorialIdx);
    }
    request.Reply(S2C_TutorialClear{mask});
}

// Like the client, which sets the scenarios' bits and leaves the others as they are.
HANDLER(C2S_TutorialSkip) {
    int64_t& mask = request.account.progress.tutorial;
    mask |= kTutorialAllDone;
    request.Reply(S2C_TutorialSkip{mask});
}

}  // namespace ff::server
