// Stages that players hold. Other players hold some from the start; a challenge is answered but never fought, so the
// player gains no stage here, and a veteran starts with two.
#include "core/tables/StageRows.h"
#include "net/protocol/messages/OwnedStage.h"
#include "server/game/Request.h"

namespace ff::server {
namespace {

constexpr int kTeamSize = 5;

// The result is empty when nobody holds the stage.
std::optional<OwnedStage> HolderOf(Request& request, int32_t stage) {
    return request.shared.Find(kOwnedStages, kNoScope, stage);
}

// The player's own name comes from the account and others' from their shared profiles. A holder
// without a profile gets an empty name.
std::string NameOf(Request& request, int64_t uid) {
    if (uid == request.account.uid) {
        return request.account.nickname;
    }
    const std::optional<Profile> profile = request.shared.FindProfile(uid);
    return profile ? profile->nickname : "";
}

// The player's own, or BadRequest: the client offers only those.
OwnedStage RequireOwn(Request& request, int32_t stage) {
    const std::optional<OwnedStage> held = HolderOf(request, stage);
    if (!held || held->holderUid != request.account.uid) {
        throw BadRequest("the player does not hold that stage");
    }
    // This is a copy, so a caller that changes it must put it back into the shared store.
    return *held;
}

// The first condition that fails decides the answer, and nothing is changed or spent.
DMStartResult Challenge(Request& request, int32_t stage) {
    const std::optional<OwnedStage> held = HolderOf(request, stage);
    if (!held) {
        return eDM_NoneUser;
    }
    if (held->holderUid == request.account.uid) {
        return eDM_SameUser;
    }
    // With clearedStage at 12, stage 12 may be challenged and stage 13 may not.
    if (stage > request.account.progress.clearedStage) {
        return eDM_NotGrade;
    }
    if (std::ssize(request.account.Team(request.account.selectedDeck)) < kTeamSize) {
        return eDM_NotPartyFull;
    }
    return eDM_Start;
}

}  // namespace

HANDLER(C2S_DMListInfo) {
    S2C_DMListInfo reply;
    // Each adventure stage gets an entry, with an empty name where there is no holder.
    for (const RowPtr<AdventureData>& stage : request.tables.Rows<AdventureData>()) {
        const std::optional<OwnedStage> held = HolderOf(request, stage->ID);
        reply.dmListInfoData.push_back({stage->ID, held ? NameOf(request, held->holderUid) : ""});
    }
    request.Reply(reply);
}

HANDLER(C2S_DMStart) {
    const DMStartResult result = Challenge(request, message.missionUID);
    // The holder is looked up again because Challenge returns only its result; the name is sent
    // with refusals too.
    const std::optional<OwnedStage> held = HolderOf(request, message.missionUID);
    request.Reply(S2C_DMStart{result, held ? NameOf(request, held->holderUid) : ""});
}

HANDLER(C2S_MyDMList) {
    S2C_MyDMList reply;
    // The store lists the stages of all holders, so the player's own are picked out here. The gold
    // shown is worked out for this moment and nothing is collected.
    for (const Entry<OwnedStage>& entry : request.shared.List(kOwnedStages, kNoScope)) {
        if (entry.value.holderUid == request.account.uid) {
            reply.dmLIst.push_back({.dmIndex = static_cast<int32_t>(entry.id),
                                    .userUID = request.account.uid,
                                    .name = request.account.nickname,
                                    .saveGold = StoredGold(entry.value, request.now)});
        }
    }
    request.Reply(reply);
}

HANDLER(C2S_DMGetGold) {
    OwnedStage stage = RequireOwn(request, message.missionUID);
    const int64_t gold = StoredGold(stage, request.now);
    // With nothing to collect, collectedAt stays as it was.
    if (gold <= 0) {
        request.Reply(S2C_DMGetGold{kDMGetGoldEmpty, 0});
        return;
    }
    request.account.wallet.gold += gold;
    // The gold was measured up to this same request.now, so no time is lost or counted twice
    // between two collections.
    stage.collectedAt = request.now;
    // stage is a local copy: without this the new collection time would be lost and the same gold
    // could be collected again.
    request.shared.Put(kOwnedStages, kNoScope, message.missionUID, stage);
    request.Reply(S2C_DMGetGold{kDMGetGoldSuccess, gold});
}

HANDLER(C2S_DMOut) {
    // Called for its check alone: it throws before the removal if the stage is not the player's.
    // Gold still stored there is not paid out.
    RequireOwn(request, message.missionUID);
    request.shared.Remove(kOwnedStages, kNoScope, message.missionUID);
    request.Reply(S2C_DMOut{message.missionUID});
}

}  // namespace ff::server
