// A message type keeps its first handler and turns the later ones away, so that a second copy of a screen leaves the
// replies to the first. Between two different screens that would be a reply that one of them never gets, and nothing
// in the game says so. Screens register when they are created or first shown, so this test shows every object of a
// scene and fails on any registration that was turned away.
#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "net/PacketManager.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff {
namespace {

// The scene's own object, which holds what goes when the next scene comes.
Object& SceneRoot(std::string_view name) {
    Object* root = World::Current().Root().Find(name);
    if (!root) {
        throw std::runtime_error("No scene " + std::string(name));
    }
    return *root;
}

void ShowEverything(drive::Player& player, Object& root) {
    root.ForEach([](Object& object) { object.SetActive(true); });
    player.Step();
}

std::vector<std::string> Refusals() {
    std::vector<std::string> lines;
    for (const RefusedHandler& refusal : PacketManager::Instance->RefusedHandlers()) {
        lines.push_back(fmt::format("{}: held by {}, turned away from {}", PacketName(refusal.type), refusal.holder,
                                    refusal.refused));
    }
    return lines;
}

TEST(EveryHandler, TheTitleSceneRegistersEachMessageOnce) {
    drive::Player player;
    player.Start();
    player.Step();
    ShowEverything(player, SceneRoot("LoginScene"));
    EXPECT_THAT(Refusals(), testing::IsEmpty());
}

TEST(EveryHandler, TheScreensAfterTheLoginRegisterEachMessageOnce) {
    drive::Player player;
    drive::RunScript(player, "login new");
    ShowEverything(player, SceneRoot("UIManager"));
    ShowEverything(player, SceneRoot("Lobby_v01"));
    EXPECT_THAT(Refusals(), testing::IsEmpty());
}

}  // namespace
}  // namespace ff
