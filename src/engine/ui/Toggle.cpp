#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/Services.h"

namespace ff {
namespace {

struct Toggles {
    std::vector<Toggle*> all;
    // A group given as a word has the number -1 - its index here.
    std::vector<std::string> groupWords;
    bool handlerIsRunning = false;
};

int GroupNumber(const std::string& text) {
    if (int number = 0; ParseValue(text, number)) {
        return number;
    }
    std::vector<std::string>& words = Service<Toggles>().groupWords;
    const auto index = std::ranges::find(words, text) - words.begin();
    if (index == std::ssize(words)) {
        words.push_back(text);
    }
    return -1 - static_cast<int>(index);
}

// The nearest object above that is switched off, or null for a toggle of a shown screen.
const Object* HiddenScreenOf(const Toggle& toggle) {
    const Object* object = toggle.Owner().Parent();
    while (object && object->IsActiveSelf()) {
        object = object->Parent();
    }
    return object;
}

// The marks of toggles further down are their own.
void CollectMarks(const Object& parent, const std::vector<std::string>& names, std::vector<Handle<Object>>& marks) {
    for (const auto& child : parent.Children()) {
        if (std::ranges::find(names, child->Name()) != names.end()) {
            marks.emplace_back(child.get());
        } else if (!child->Get<Toggle>()) {
            CollectMarks(*child, names, marks);
        }
    }
}

void SetMarksActive(const Object& toggle, const std::vector<std::string>& names, bool active) {
    std::vector<Handle<Object>> marks;
    CollectMarks(toggle, names, marks);
    for (const Handle<Object>& mark : marks) {
        if (mark) {
            mark->SetActive(active);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Toggle);

void Toggle::SetValue(bool value) {
    if (value == _value) {
        return;
    }
    if (value && _group != 0) {
        SwitchOthersOff();
    }
    // The others' handlers may have destroyed this one, or switched it on already.
    if (!IsAlive() || std::exchange(_value, value) == value) {
        return;
    }
    ShowMarks();
    bool& handlerIsRunning = Service<Toggles>().handlerIsRunning;
    if (!std::exchange(handlerIsRunning, true)) {
        _change.Run(Owner());
        handlerIsRunning = false;
    }
}

void Toggle::Configure(const Attributes& attributes) {
    Pressable::Configure(attributes);
    if (const std::string* group = attributes.Find("group")) {
        _group = GroupNumber(*group);
    }
    _change.Configure(attributes, attributes.Get("change", std::string()));
}

void Toggle::Link() {
    _change.Link(Owner());
}

void Toggle::CopyFrom(const Component& original, const CopyMap& map) {
    Pressable::CopyFrom(original, map);
    const auto& toggle = static_cast<const Toggle&>(original);
    _group = toggle._group;
    _change = toggle._change;
    _change.Remap(map);
}

void Toggle::OnCreated() {
    Pressable::OnCreated();
    Service<Toggles>().all.push_back(this);
    ShowMarks();
}

void Toggle::OnDestroyed() {
    std::erase(Service<Toggles>().all, this);
}

void Toggle::OnClick() {
    Pressable::OnClick();
    if (!_value || _group == 0 || _allowNone) {
        SetValue(!_value);
    }
}

void Toggle::SwitchOthersOff() {
    const auto findRivals = [this] {
        std::vector<Handle<Toggle>> rivals;
        for (Toggle* other : Service<Toggles>().all) {
            if (other != this && other->_value && other->_group == _group &&
                HiddenScreenOf(*other) == HiddenScreenOf(*this)) {
                rivals.emplace_back(other);
            }
        }
        return rivals;
    };
    for (const Handle<Toggle>& rival : findRivals()) {
        if (rival) {
            rival->SetValue(false);
        }
    }
    if (!IsAlive()) {
        return;
    }
    // A handler that finds no tab on may have switched a default one on. That was not told, and nor is this.
    for (const Handle<Toggle>& rival : findRivals()) {
        if (rival) {
            rival->_value = false;
            rival->ShowMarks();
        }
    }
}

void Toggle::ShowMarks() {
    SetMarksActive(Owner(), _whenOn, _value);
    SetMarksActive(Owner(), _whenOff, !_value);
}

}  // namespace ff
