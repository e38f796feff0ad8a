/*
 * PlayScript walks the rows of the table in order, performs each one and waits for its delay, then
 * begins again. It has no end of its own: ShowTouchLabel only raises the label, and the story
 * plays on until the player touches the screen and LoginMainUI loads the tables.
 */
#include "startup/title/PrologueUI.h"

#include "core/data/Table.h"
#include "core/platform/PlatformHelper.h"
#include "core/tables/GuideRows.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "startup/title/LoginMainUI.h"

namespace ff {
namespace {

constexpr float kFadeSeconds = 0.5f;

// Null for a language that the script does not have.
const TableText* LineOf(const PrologueTableData& row) {
    switch (PlatformHelper::GetGameLanguage()) {
        case Language::kKorean:
            return &row.Korean;
        case Language::kEnglish:
            return &row.English;
        case Language::kIndonesian:
            return &row.Indonesia;
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(PrologueUI);

void PrologueUI::Show() {
    Screen::Show();
    Label_Touch->SetActive(false);
    StartRoutine(PlayScript());
}

void PrologueUI::ShowTouchLabel() {
    Label_Touch->SetActive(true);
}

void PrologueUI::OnTouchClick() {
    // Until the label is up the bundles are not ready, so an earlier tap must not reach the table
    // load.
    if (Label_Touch->IsActiveSelf()) {
        LoginMainUI::Instance->OnBundleTableDownload();
    }
}

Routine PrologueUI::PlayScript() {
    const std::vector<RowPtr<PrologueTableData>> script = Table<PrologueTableData>::DataList();
    while (true) {
        for (const RowPtr<PrologueTableData>& row : script) {
            Perform(*row);
            co_await GameSeconds(row->DelayTime);
        }
        // This wait lets the frame finish even if the script has no rows; without it the outer
        // loop would then spin forever.
        co_await EndOfFrame();
    }
}

void PrologueUI::Perform(const PrologueTableData& row) {
    // An action that is not listed does nothing, but the delay of its row is still waited out.
    switch (row.ActionType) {
        case PrologueAction::kPushText:
            return PushText(row);
        case PrologueAction::kClearText:
            return ClearText();
        case PrologueAction::kChangeBG:
            return ChangeBG(row);
        case PrologueAction::kFadeOut:
            return FadeOut();
        case PrologueAction::kFadeIn:
            return FadeIn();
    }
}

void PrologueUI::PushText(const PrologueTableData& row) {
    // The index comes from the table, so a bad row is logged and skipped. With 4 labels, 0 to 3
    // are accepted.
    if (row.Index < 0 || row.Index >= std::ssize(Labels)) {
        Log::Fault("The prologue has no label {}", row.Index);
        return;
    }
    Label& label = *Labels[row.Index];
    label.Owner().SetActive(true);
    // When the language has no line, the label keeps the text it had and still fades in.
    if (const TableText* line = LineOf(row)) {
        label.SetText(*line);
    }
    AlphaTween::Begin(label.Owner(), kFadeSeconds, 0.0f, 1.0f);
}

void PrologueUI::ClearText() {
    for (Label* label : Labels) {
        // Labels that no row has raised yet are passed over. The others fade out but stay active,
        // and the next PushText fades them in again from 0.
        if (label->Owner().IsActiveSelf()) {
            AlphaTween::Begin(label->Owner(), kFadeSeconds, 0.0f);
        }
    }
}

void PrologueUI::ChangeBG(const PrologueTableData& row) {
    BG->SetSpriteName(row.BG);
}

void PrologueUI::FadeIn() {
    AlphaTween::Begin(BG->Owner(), kFadeSeconds, 0.0f, 1.0f);
}

void PrologueUI::FadeOut() {
    AlphaTween::Begin(BG->Owner(), kFadeSeconds, 1.0f, 0.0f);
}

}  // namespace ff
