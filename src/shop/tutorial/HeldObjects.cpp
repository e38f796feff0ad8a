/*
 * Keeps two lists of handles, hidden objects and copies, which grow from step to step until
 * Restore empties them. Handles are tested before use, since an object may be destroyed while it
 * is held here.
 */
#include "shop/tutorial/HeldObjects.h"

#include "engine/scene/Object.h"

namespace ff {

void HeldObjects::HideNamed(std::string_view names, Object* page) {
    if (names.empty() || !page) {
        return;
    }
    while (!names.empty()) {
        const size_t comma = names.find(',');
        // For "A,B" the first round takes "A" and leaves "B". At the last name comma is npos, so
        // substr takes all that is left and the loop ends.
        const std::string_view name = names.substr(0, comma);
        names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 1);
        Object* found = page->Find(name);
        if (!found) {
            found = Object::FindActive(name);
        }
        if (found) {
            found->SetActive(false);
            _hidden.emplace_back(found);
        }
    }
}

void HeldObjects::AddCopy(Object& copy) {
    _copies.emplace_back(&copy);
}

void HeldObjects::DropCopy(Object& copy) {
    // Handles whose copies are already gone are swept out in passing.
    std::erase_if(_copies, [&copy](const Handle<Object>& each) { return !each || each.Get() == &copy; });
    copy.Destroy();
}

void HeldObjects::HideAgain() {
    for (const Handle<Object>& object : _hidden) {
        if (object && object->IsActiveSelf()) {
            object->SetActive(false);
        }
    }
}

void HeldObjects::Restore(int hold) {
    if (hold == 1) {
        return;
    }
    if (hold == 0) {
        for (const Handle<Object>& object : _hidden) {
            if (object) {
                object->SetActive(true);
            }
        }
    }
    _hidden.clear();
    for (const Handle<Object>& copy : _copies) {
        if (copy) {
            copy->Destroy();
        }
    }
    _copies.clear();
}

}  // namespace ff
