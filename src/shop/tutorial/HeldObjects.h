// What tutorial steps have hidden on a page and the copies they have laid over the overlay. A step may hold them
// for the next one; the first step that does not hold them lets them all go, so no copy is left behind.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Handle.h"

namespace ff {

class Object;

class HeldObjects {
public:
    // Comma-separated names: each is looked for inside `page`, shown or not, else among the shown objects anywhere.
    // Names that match nothing are passed over.
    void HideNamed(std::string_view names, Object* page);
    void AddCopy(Object& copy);
    // Destroys one copy and forgets it, for a step laid out again over a new target.
    void DropCopy(Object& copy);
    // Hides again those that something else has shown meanwhile.
    void HideAgain();

    // 1 keeps everything. 0 shows the hidden objects again; any other value leaves them hidden. Either way they are
    // forgotten and every copy is destroyed.
    void Restore(int hold);

    const std::vector<Handle<Object>>& Hidden() const { return _hidden; }
    size_t CopyCount() const { return _copies.size(); }

private:
    std::vector<Handle<Object>> _hidden;
    std::vector<Handle<Object>> _copies;
};

}  // namespace ff
