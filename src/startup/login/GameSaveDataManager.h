// Remembers who logged in last, so that the next start need not ask. The id is the credential: keep it out of logs.
#pragma once

#include "core/util/Instances.h"

namespace ff {

enum class LoginTypeEnum : int16_t {
    kLoginType_None,
    kLoginType_Google,
    kLoginType_Facebook,
    kLoginType_Guest,
    kLoginType_GameCenter,
};

class GameSaveDataManager final : public FirstOfKind<GameSaveDataManager> {
public:
    // Empty when there is none, or it does not decrypt.
    std::string getUserId();
    std::string getUserPw();
    bool IsMember();
    void Load();
    LoginTypeEnum LoginType() const;

    // An empty id leaves the stored one.
    void SaveMemberInfo(std::string_view id, LoginTypeEnum loginType);

    bool HasAcceptedTerms() const;
    void AcceptTerms();

    // Keeps the login type and the acceptance of the terms.
    void ClearCredentials();
    // Keeps only the chosen account.
    void ClearData();

    void SaveInviteFriend(std::string_view uid, std::string_view targetUid);
    // The seconds left of the 31 days after an invitation: negative once they have passed, 0 without one.
    int64_t GetInviteFriendTime(std::string_view uid, std::string_view targetUid) const;

private:
    void OnCreated() override;

    // As last read or written. The store is the authority.
    int _bMember = 0;
    std::string _loginId;
    std::string _loginPw;
};

}  // namespace ff
