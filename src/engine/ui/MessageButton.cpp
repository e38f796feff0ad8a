/*
 * Adds one NamedCall to a Pressable: read in Configure, resolved in Link and run on a click after
 * the base's own handling.
 */
#include "engine/ui/MessageButton.h"

namespace ff {

REGISTER_COMPONENT(MessageButton);

void MessageButton::Configure(const Attributes& attributes) {
    Pressable::Configure(attributes);
    _message.Configure(attributes, attributes.Get("message", std::string()));
}

void MessageButton::Link() {
    _message.Link(Owner());
}

void MessageButton::CopyFrom(const Component& original, const CopyMap& map) {
    Pressable::CopyFrom(original, map);
    _message = static_cast<const MessageButton&>(original)._message;
    // The copied call still points at the original's target until this.
    _message.Remap(map);
}

void MessageButton::OnClick() {
    Pressable::OnClick();
    _message.Run(Owner());
}

}  // namespace ff
