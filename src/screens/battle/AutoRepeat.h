// Which kinds of battle start again by themselves, as Service<AutoRepeat>(). The preparation page sets a kind's flag,
// the battle and its result read it, and the table of battle kinds names each kind's flag.
#pragma once

namespace ff {

struct AutoRepeat {
    bool _bAutoMission = false;
    bool _bArenaAutoRestart = false;
    bool _bBossAutoRestart = false;
    bool IsTowerDungeonAutoRestart = false;
    bool IsMiningDungeonAutoRestart = false;

    bool IsAnyOn() const { return *this != AutoRepeat{}; }
    void StopAll() { *this = {}; }
    bool operator==(const AutoRepeat&) const = default;
};

}  // namespace ff
