/*
 * Turns on the first `grade` stars, so 0 shows none and a grade above the number of sprites shows
 * them all, then lays the row out again.
 */
#include "screens/cells/GradeStars.h"

#include "core/util/CardLook.h"

namespace ff {

REGISTER_COMPONENT(GradeStars);

void GradeStars::Show(int grade, bool isAwake) {
    for (int i = 0; i < std::ssize(_gradeStars); ++i) {
        _gradeStars[i]->Owner().SetActive(i < grade);
        _gradeStars[i]->SetSpriteName(isAwake ? CardString::AwakeningCardStarSprite : CardString::NormalCardStarSprite);
    }
    _gradeTable->Reposition();
}

}  // namespace ff
