/*
 * Lays out both sides of a dialogue through one routine, ShowSide, which takes a side's columns of
 * the row and its widgets. The sides differ only in whether a listener keeps its picture. The row
 * holds a single name, written to whichever side talks.
 */
#include "shop/tutorial/DialogueSpeakers.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {
namespace {

constexpr Color kListening{0.7f, 0.7f, 0.7f, 1.0f};

struct SideRow {
    DialogueImageConditionType condition;
    TableText image;
    int32_t width;
    int32_t height;
    bool keepsPictureWhenListening;
};

void ShowSide(const DialogueTableData& row, const SideRow& side, const SpeakerSide& widgets) {
    Object& picture = widgets.picture->Owner();
    Object& name = widgets.name->Owner();
    if (side.condition == DialogueImageConditionType::kHide) {
        picture.SetActive(false);
        name.SetActive(false);
        return;
    }
    picture.SetActive(true);
    widgets.picture->SetSize({static_cast<float>(side.width), static_cast<float>(side.height)});
    const bool talking = side.condition == DialogueImageConditionType::kActive;
    // A listener on the left skips this and keeps its earlier sprite, though its size has already
    // been taken from the new row.
    if (talking || !side.keepsPictureWhenListening) {
        widgets.picture->SetSpriteName(side.image);
    }
    widgets.picture->SetColor(talking ? Color{1.0f, 1.0f, 1.0f, 1.0f} : kListening);
    name.SetActive(talking);
    if (talking) {
        widgets.name->SetText(row.Name);
        // This only switches the text label on; the line itself is not written here.
        widgets.text->Owner().SetActive(true);
    }
}

}  // namespace

void ShowSpeakers(const DialogueTableData& row, const SpeakerSide& left, const SpeakerSide& right) {
    ShowSide(row, {row.LeftCondition, row.LeftImage, row.LeftWidth, row.LeftHeight, true}, left);
    ShowSide(row, {row.RightCondition, row.RightImage, row.RightWidth, row.RightHeight, false}, right);
}

}  // namespace ff
