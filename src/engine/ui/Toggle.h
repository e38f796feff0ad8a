// A check box, tab or radio button. Its handler runs on every real change, by tap or by code, except while any
// toggle's handler is running. A disabled toggle ignores taps and looks the same.
//
// In a group the others go off, and are told, before the new one goes on. Toggles of a hidden screen and those of a
// shown one never count as one group.
//
// Attributes: value (false), group (0 for none; a number, or a word that no other screen uses), allowNone (false: a
// tap cannot switch a group's toggle off), change (a callback), target, whenOn and whenOff (names of descendants shown
// in that state; every "On" and "Off" by default), pressScale, silent.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace ff {

class Toggle : public Pressable {
public:
    bool Value() const { return _value; }
    void SetValue(bool value);

    int Group() const { return _group; }
    void SetGroup(int group) { _group = group; }
    void SetAllowNone(bool allowNone) { _allowNone = allowNone; }

    NamedCall& ChangeHandler() { return _change; }

private:
    void Configure(const Attributes& attributes) override;
    void Link() override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void OnClick() override;

    void SwitchOthersOff();
    void ShowMarks();

    PROPERTY(bool, _value, false);
    PROPERTY(bool, _allowNone, false);
    PROPERTY(std::vector<std::string>, _whenOn, "On");
    PROPERTY(std::vector<std::string>, _whenOff, "Off");
    int _group = 0;
    NamedCall _change;
};

}  // namespace ff
