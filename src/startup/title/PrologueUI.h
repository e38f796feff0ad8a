// Tells the story, over and over, while new content downloads. The packaged PrologueTable is its script.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

struct PrologueTableData;

class PrologueUI final : public Screen<PrologueUI> {
public:
    void Show();
    // The download is done: a tap now goes on to the login.
    void ShowTouchLabel();

private:
    Routine PlayScript();
    void Perform(const PrologueTableData& row);
    void PushText(const PrologueTableData& row);
    void ClearText();
    void ChangeBG(const PrologueTableData& row);
    void FadeIn();
    void FadeOut();

    CALLBACK(OnTouchClick);

    FIELDS(Label, Labels);
    FIELD(Sprite, BG);
    FIELD(Object, Label_Touch);
};

}  // namespace ff
