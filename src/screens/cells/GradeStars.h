// A centred row of grade stars. Layout: <Include layout="GradeStars" name="_stars" star="24"/>.
#pragma once

#include "engine/ui/LayoutTable.h"
#include "engine/ui/Sprite.h"

namespace ff {

class GradeStars : public Component {
public:
    void Show(int grade, bool isAwake = false);

private:
    FIELD(LayoutTable, _gradeTable);
    FIELDS(Sprite, _gradeStars);
};

}  // namespace ff
