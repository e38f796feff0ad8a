#include "shop/tutorial/TutorialAnswers.h"

#include "shop/tutorial/TutorialUI.h"

namespace ff {

REGISTER_COMPONENT(TutorialAnswers);

// Without a director, as before the UI scene has loaded, an answer does nothing.
void TutorialAnswers::Tutorial_Start() {
    if (TutorialUI::Instance) {
        TutorialUI::Instance->Tutorial_Start();
    }
}

void TutorialAnswers::Tutorial_Skip() {
    if (TutorialUI::Instance) {
        TutorialUI::Instance->Tutorial_Skip();
    }
}

void TutorialAnswers::OnTutorialSkipSecondQuestion() {
    if (TutorialUI::Instance) {
        TutorialUI::Instance->OnTutorialSkipSecondQuestion();
    }
}

}  // namespace ff
