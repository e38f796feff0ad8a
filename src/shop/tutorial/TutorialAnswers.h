// The answers to the questions that offer the tutorial and its skip. Their boxes address the application's root
// object, which carries this component, and it hands each answer on to the director.
#pragma once

#include "engine/scene/Members.h"

namespace ff {

class TutorialAnswers final : public Single<TutorialAnswers> {
public:
    CALLBACK(Tutorial_Start);
    CALLBACK(Tutorial_Skip);
    CALLBACK(OnTutorialSkipSecondQuestion);
};

}  // namespace ff
