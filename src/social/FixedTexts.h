// The fixed labels of the social screens, which take their texts when first shown.
#pragma once

#include <span>
#include <string_view>

#include "core/text/Texts.h"
#include "engine/ui/Label.h"

namespace ff {

// Label i gets the text of key i; labels or keys beyond the other's end are left alone.
inline void SetFixedTexts(std::span<const Handle<Label>> labels, std::span<const std::string_view> keys) {
    for (size_t i = 0; i < labels.size() && i < keys.size(); ++i) {
        labels[i]->SetText(GameText(keys[i]));
    }
}

}  // namespace ff
