/*
 * Counts updates and, when a second or more has passed, writes the count to the label and starts
 * the next one.
 */
#include "core/time/FPSLabel.h"

#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace ff {

REGISTER_COMPONENT(FPSLabel);

void FPSLabel::OnCreated() {
    _lastUpdateTime = Time::Now();
}

void FPSLabel::Update() {
    if (Time::Now() - _lastUpdateTime < 1.0) {
        ++_fpsCount;
        return;
    }
    _label->SetText("FPS : " + std::to_string(_fpsCount));
    _fpsCount = 0;
    _lastUpdateTime = Time::Now();
}

}  // namespace ff
