// Fills the Label on its object when first shown, from the game text `key` or the system text `systemKey`.
// On a TextInput it fills the placeholder. The layout loader adds one to every element that has either attribute.
#pragma once

#include "engine/scene/Members.h"

namespace ff {

class Localized : public Component {
public:
    // What it fills the label with.
    std::string Text() const;

private:
    void OnStarted() override;

    PROPERTY(std::string, _key);
    PROPERTY(std::string, _systemKey);
};

}  // namespace ff
