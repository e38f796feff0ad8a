// Takes a freshly started client from the title screen, past the gates of the remote configuration, to the download
// of the bundles. It shares its object with the connection.
#pragma once

#include "engine/scene/Component.h"

namespace ff {

struct CDNConfig;

class StartUp final : public Component {
private:
    void OnCreated() override;
    void OnStarted() override;

    Routine Run();
    static Routine WaitForInternet();
    static Routine WaitForConfiguration();
    // Each of these three tells the player when the answer is no.
    static bool LoadPackagedTables();
    static bool IsServerOpen(const CDNConfig& config);
    static bool IsVersionAllowed();
    static void ChooseServer(CDNConfig& config);
};

}  // namespace ff
