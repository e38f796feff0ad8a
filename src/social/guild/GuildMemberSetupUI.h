// The member pop-up over the guild window: expel the member, make them a sub-master or a normal member again, or hand
// the guild over. A sub-master is refused the three role changes here; the server decides the rest.
#pragma once

#include "engine/scene/Screen.h"
#include "net/protocol/SocialRecords.h"

namespace ff {

struct S2C_ChangeGuildMaster;
struct S2C_ChangeGuildMemberType;

class GuildMemberSetupUI : public Screen<GuildMemberSetupUI> {
public:
    void SetInfo(const GuildMemberInfo& info) { _info = info; }
    const GuildMemberInfo& Info() const { return _info; }

    CALLBACK(OnBanButtonClick);
    CALLBACK(OnSubMasterButtonClick);
    CALLBACK(OnNormalMemberButtonClick);
    CALLBACK(OnSetGuildMasterButtonClick);
    CALLBACK(OnCloseButtonClick);
    CALLBACK(Send_C2S_GuildMemberBan);
    CALLBACK(Send_C2S_ChangeGuildMemberType_SetSubMaster);
    CALLBACK(Send_C2S_ChangeGuildMemberType_SetMember);
    CALLBACK(Send_C2S_ChangeGuildMaster);
    void Send_C2S_GuildMemberList();

private:
    void OnCreated() override;
    void Recv_S2C_ChangeGuildMemberType(const S2C_ChangeGuildMemberType& reply);
    void Recv_S2C_ChangeGuildMaster(const S2C_ChangeGuildMaster& reply);
    // A question about the member whose OK calls `send`; for a sub-master, `refusal` instead when it is given.
    void Ask(std::string_view question, std::string_view okLabel, std::string_view send, std::string_view refusal);

    GuildMemberInfo _info{};
};

}  // namespace ff
