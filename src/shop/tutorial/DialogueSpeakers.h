// The two speakers of a tutorial dialogue: who talks shows bright with a name and the lines, who listens stays dimmed
// without a name, and an absent speaker is not drawn.
#pragma once

#include "core/tables/GuideRows.h"

namespace ff {

class Label;
class Sprite;

struct SpeakerSide {
    Sprite* picture = nullptr;
    Label* name = nullptr;
    Label* text = nullptr;
};

// Text labels of speakers who do not talk are left as they are. A listener on the right shows the row's right
// picture; one on the left keeps the picture it had.
void ShowSpeakers(const DialogueTableData& row, const SpeakerSide& left, const SpeakerSide& right);

}  // namespace ff
