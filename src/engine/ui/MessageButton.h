// A button that sends one message when tapped: the callback of that name on its target, given the button's own object.
// The target and the name can be read, so that whatever lies over the button can pass a tap on to it.
//
// Attributes: message (the callback's name), target (see NamedCall), and those of a button's look: pressScale,
// silent.
#pragma once

#include "engine/ui/Button.h"

namespace ff {

class MessageButton : public Pressable {
public:
    NamedCall& Message() { return _message; }
    const NamedCall& Message() const { return _message; }

private:
    void Configure(const Attributes& attributes) override;
    void Link() override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    void OnClick() override;

    NamedCall _message;
};

}  // namespace ff
