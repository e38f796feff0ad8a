// Commands that reach the stages players hold, which no screen of the game offers: the player's own stages open their
// panel, and the holders' list and a challenge only ask the server.
#include "modes/owned/DMManager.h"
#include "tools/drive/Commands.h"

namespace ff::drive {
namespace {

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"stages mine", "", [](Player&, Words&) { DMManager::Instance().Send_C2S_MyDMList(); }},
    {"stages list", "", [](Player&, Words&) { DMManager::Instance().Send_C2S_DMListInfo(); }},
    {"stages challenge", "STAGE",
     [](Player&, Words& words) { DMManager::Instance().Send_C2S_DMStart(words.TakeNumber<int>()); }},
});

}  // namespace
}  // namespace ff::drive
