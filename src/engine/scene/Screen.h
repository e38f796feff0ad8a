// The base of a screen: a single component that is shown and hidden as a whole. Its layout usually says
// active="false"; it is created with its scene all the same, and started when first shown.
#pragma once

#include "engine/scene/Members.h"

namespace ff {

template <class T>
class Screen : public Single<T> {
public:
    void Show() { this->Owner().SetActive(true); }
    void Hide() { this->Owner().SetActive(false); }
    bool IsShown() const { return this->Owner().IsActiveInHierarchy(); }
};

}  // namespace ff
