// Signs the player in with the game service or the social network, for the login screen or the options, and reports
// scores and achievements to the game service.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ff {

class SocialManager final : public Single<SocialManager> {
public:
    void StartGoogleLogin();
    void StartFBLogin();
    void FBLogout();

    // Each signs in first, and waits for as long as that has not succeeded.
    void ShowLearderboard();
    void ShowAchievement();
    void AchievementFinish(std::string id);

    // The arena and the mission screen say where these come from. Until then there are no points and no missions.
    std::function<int64_t()> arenaPoint = [] { return 0; };
    // The IDs of their NormalMissionData rows.
    std::function<std::vector<int32_t>()> clearedMissions = [] { return std::vector<int32_t>(); };

private:
    void OnCreated() override;

    Routine SignInToGames();
    Routine EnsureSignedIn();
    Routine ReportArenaPoint();
    Routine ReportClearedMissions();
    Routine ReportAchievement(std::string id);

    bool _isActive = false;
    bool _isLogin = false;
};

}  // namespace ff
