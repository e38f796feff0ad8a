// A component that writes its life cycle into a shared diary, and runs whatever a test gives it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Members.h"
#include "engine/scene/Services.h"

namespace ff {

struct Diary {
    std::vector<std::string> lines;
    // By line, such as "a created".
    std::map<std::string, std::function<void(Component&)>> reactions;

    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Probe : public Component {
private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void Update() override { Note("update"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    void Note(const char* event) {
        Diary& diary = Service<Diary>();
        const std::string line = Owner().Name() + " " + event;
        diary.lines.push_back(line);
        if (diary.reactions.contains(line)) {
            diary.reactions[line](*this);
        }
    }
};

}  // namespace ff
