/*
 * Reads and writes the login, the acceptance of the terms and the times of invitations in
 * Settings. The id, the password and the invitation keys pass through Encryptor, while the flags
 * and the login type are plain numbers. The getters read the store again at each call and refresh
 * the fields on the way.
 */
#include "startup/login/GameSaveDataManager.h"

#include "core/time/TimeManager.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Services.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "startup/login/Encryptor.h"

namespace ff {
namespace {

constexpr std::string_view kMember = "bMember";
constexpr std::string_view kLoginType = "LoginType";
constexpr std::string_view kAcceptTerms = "AcceptTerms";
// These two are stored under their encrypted names.
constexpr std::string_view kId = "id";
constexpr std::string_view kPassword = "pw";

// 31 days are 2,678,400 seconds.
constexpr int64_t kInviteWaitSeconds = 31 * 24 * 60 * 60;

Settings& Store() {
    return Service<Settings>();
}

// Looks the value up under the encrypted name. This works only because Encryptor gives the same
// result for the same text each time.
std::string ReadSecret(std::string_view name) {
    return Encryptor::Decrypt(Store().GetString(Encryptor::Encrypt(name))).value_or("");
}

// The order of the uids matters: 1 inviting 2 gives DM_Invite_1_2, and 2 inviting 1 has a key of
// its own.
std::string InviteKey(std::string_view uid, std::string_view targetUid) {
    return Encryptor::Encrypt(Format("DM_Invite_{0}_{1}", uid, targetUid));
}

}  // namespace

void GameSaveDataManager::OnCreated() {
    // Only the object that claims the instance survives scene changes and loads the login.
    if (ClaimInstance()) {
        Owner().KeepAcrossScenes();
        Load();
    }
}

std::string GameSaveDataManager::getUserId() {
    _loginId = ReadSecret(kId);
    return _loginId;
}

std::string GameSaveDataManager::getUserPw() {
    _loginPw = ReadSecret(kPassword);
    return _loginPw;
}

bool GameSaveDataManager::IsMember() {
    _bMember = Store().GetInt(kMember);
    return _bMember != 0;
}

void GameSaveDataManager::Load() {
    getUserId();
    getUserPw();
}

LoginTypeEnum GameSaveDataManager::LoginType() const {
    return static_cast<LoginTypeEnum>(Store().GetInt(kLoginType));
}

void GameSaveDataManager::SaveMemberInfo(std::string_view id, LoginTypeEnum loginType) {
    _bMember = 1;
    _loginId = id;
    Store().SetInt(kMember, _bMember);
    if (!id.empty()) {
        Store().SetString(Encryptor::Encrypt(kId), Encryptor::Encrypt(id));
    }
    Store().SaveInt(kLoginType, static_cast<int>(loginType));
}

bool GameSaveDataManager::HasAcceptedTerms() const {
    return Store().GetInt(kAcceptTerms) == 1;
}

void GameSaveDataManager::AcceptTerms() {
    Store().SaveInt(kAcceptTerms, 1);
}

void GameSaveDataManager::ClearCredentials() {
    Store().SetString(Encryptor::Encrypt(kId), "");
    Store().SetString(Encryptor::Encrypt(kPassword), "");
    Store().SaveInt(kMember, 0);
}

void GameSaveDataManager::ClearData() {
    Store().SetInt(kAcceptTerms, 0);
    Store().SetInt(kLoginType, 0);
    ClearCredentials();
}

// Inviting the same friend again overwrites the time, so the 31 days start anew.
void GameSaveDataManager::SaveInviteFriend(std::string_view uid, std::string_view targetUid) {
    Store().SetString(InviteKey(uid, targetUid), std::to_string(MyTime::GetTime_t()));
    Store().Save();
}

int64_t GameSaveDataManager::GetInviteFriendTime(std::string_view uid, std::string_view targetUid) const {
    const int64_t invited = ParseNumber<int64_t>(Store().GetString(InviteKey(uid, targetUid))).value_or(0);
    // One day after an invitation, 86,400 of the 2,678,400 seconds are gone and 2,592,000 are
    // left. A missing or unreadable time counts as 0 and is returned unchanged.
    return invited <= 0 ? invited : invited - MyTime::GetTime_t() + kInviteWaitSeconds;
}

}  // namespace ff
