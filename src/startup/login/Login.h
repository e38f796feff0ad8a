// From the login server's connection to the first lobby: the login, the choice of account, the game server's greeting,
// the UI scene and the first requests. It shares its object with the connection.
#pragma once

#include "engine/scene/Component.h"
#include "startup/login/GameSaveDataManager.h"

namespace ff {

struct S2C_Connect_GameServer;
struct S2C_Connect_LoginServer;
struct S2C_Tutorial;

class Login final : public Single<Login> {
public:
    void RegisterHandlers();

    // What the connection does on reaching the login server, and the game server.
    void LogIn();
    void Greet();

    // Sends nothing while the connection is down.
    void SendLogin(const std::string& id, LoginTypeEnum loginType);
    // Of the last login sent.
    const std::string& LastId() const { return tempID; }

    // The game server has let the account in. Only the first time loads the UI scene.
    void Admit();

private:
    void S2C_ConnectLoginServer(const S2C_Connect_LoginServer& reply);
    void S2C_ConnectGameServer(const S2C_Connect_GameServer& reply);
    void Recv_S2C_Tutorial(const S2C_Tutorial& message);

    Routine LoadUIScene();

    std::string tempID;
};

}  // namespace ff
