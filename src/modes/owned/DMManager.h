// The stages that players hold: who holds each adventure stage, a challenge for one, and the player's own stages, whose
// stored gold can be collected or which can be given up. Nothing in the game asks for these yet: the panel of the
// player's own stages opens only in answer to its own rows, and no battle for a stage is ever started.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "net/protocol/ModeRecords.h"

namespace ff {

class PacketManager;
struct S2C_DMListInfo;
struct S2C_DMStart;
struct S2C_MyDMList;
struct S2C_DMOut;
struct S2C_DMGetGold;

class DMManager final : public Tracked {
public:
    // The one of the running game, made on first use; it takes its replies from then on.
    static DMManager& Instance();

    // The holders' names, markup aside, that equal `name`.
    int GetUserCount(std::string_view name) const;

    // Each goes at once, under the busy indicator, which the reply takes down.
    void Send_C2S_DMListInfo();
    void Send_C2S_DMStart(int missionUID);
    void Send_C2S_MyDMList();
    void Send_C2S_DMOut(int missionUID);
    void Send_C2S_DMGetGold(int missionUID);

    void Recv_S2C_DMListInfo(const S2C_DMListInfo& reply);
    void Recv_S2C_DMStart(const S2C_DMStart& reply);
    void Recv_S2C_MyDMList(const S2C_MyDMList& reply);
    void Recv_S2C_DMOut(const S2C_DMOut& reply);
    void Recv_S2C_DMGetGold(const S2C_DMGetGold& reply);

    // Every stage with its holder's name, coloured by how many stages that holder has.
    std::vector<DMListInfoData> _dmList;
    std::vector<DMInfoData> _myDMList;
    // The panel opens when the next list of the player's own stages arrives.
    bool _bShowMyDMList = false;

private:
    void TakeReplies();

    Handle<PacketManager> _takesRepliesFrom;
};

}  // namespace ff
