/*
 * Runs the book through named routines. Show resets the position and starts ShowPlay, which
 * reveals the page once the opening clip is over; the two buttons start TurnPage, which plays a
 * leaf and then moves the page. Choosing an episode jumps without a leaf. All of them share
 * _curEpisode, _curPage and _curLastPage and end in SetPage, so a turn under way is stopped before
 * the position is reset.
 */
#include "modes/story/ScenarioBookUI.h"

#include "core/data/TableQueries.h"
#include "core/text/Texts.h"
#include "engine/anim/Tween.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

constexpr std::string_view kBookOpening = "Book_start_A";
constexpr std::string_view kBookIdle = "Book_idle_A";
constexpr std::string_view kNextPage = "NextPage";
constexpr std::string_view kPrevPage = "PrevPage";
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(ScenarioBookUI);

void ScenarioBookUI::OnCreated() {
    _curEpisode = 1;
    _curPage = 1;
    Hide();
    JoinPage(LobbyPage::kScenariBookUI, *this, {.show = [this] { Show(); }, .hide = [this] { Hide(); }});
}

void ScenarioBookUI::Show() {
    Screen::Show();
    Obj_UI->SetActive(false);
    StopTurning();
    Toggle_Episode[0]->SetValue(true);
    _curEpisode = 1;
    _curPage = 1;
    // SetPage needs this for the next button and the page label, so it is read before ShowPlay
    // starts.
    _curLastPage = ScenarioTable::GetLastPage(1);
    StartRoutine("ShowPlay", ShowPlay());
}

void ScenarioBookUI::Hide() {
    StopAllRoutines();
    // Ending the routines is not enough: TurnPage hides its leaf only at its end, so a leaf cut
    // off halfway has to be stopped and hidden here.
    StopTurning();
    Screen::Hide();
}

Routine ScenarioBookUI::ShowPlay() {
    BaseBookAnimation->Stop();
    BaseBookAnimation->Play(kBookOpening);
    while (BaseBookAnimation->IsPlaying(kBookOpening)) {
        co_await EndOfFrame();
    }
    BaseBookAnimation->Play(kBookIdle);
    Obj_UI->SetActive(true);
    SetPage(_curPage);
}

void ScenarioBookUI::SetPage(int page) {
    UIFadeIn();
    // The row and the label go by _curPage and the buttons by `page`, so callers must set _curPage
    // first and pass the same number.
    const RowPtr<ScenarioTableData> row = ScenarioTable::GetData(_curEpisode, _curPage);
    // An episode of one page shows neither button.
    Obj_PrevButton->SetActive(page > 1);
    Obj_NextButton->SetActive(page < _curLastPage);
    // A page that the table lacks is blank.
    Lebel_Text->SetText(row ? row->Text : "");
    Sprite_Imgae->SetSpriteName(row ? row->BG : "");
    Label_Page->SetText(GameText("ScenarioBookUI_Page", _curPage, _curLastPage));
}

void ScenarioBookUI::UIFadeIn() {
    AlphaTween::Begin(Lebel_Text->Owner(), kFadeInSeconds, 0.0f, 1.0f);
    AlphaTween::Begin(Sprite_Imgae->Owner(), kFadeInSeconds, 0.0f, 1.0f);
}

void ScenarioBookUI::UIFadeOut() {
    AlphaTween::Begin(Lebel_Text->Owner(), kFadeOutSeconds, 1.0f, 0.0f);
    AlphaTween::Begin(Sprite_Imgae->Owner(), kFadeOutSeconds, 1.0f, 0.0f);
}

void ScenarioBookUI::OnNextButtonClick() {
    // _curPage moves only at the end of a turn, so the check on the clip is what makes a second
    // tap during the turn do nothing.
    if (_curPage < _curLastPage && !NextPageAnimation->IsPlaying(kNextPage)) {
        // The clip's name is passed as an owned string, which the routine keeps across its waits.
        StartRoutine("NextPageAni", TurnPage(NextPageAnimation.Get(), std::string(kNextPage), 1));
    }
}

void ScenarioBookUI::OnPrevButtonClick() {
    if (_curPage > 1 && !PrevPageAnimation->IsPlaying(kPrevPage)) {
        StartRoutine("PrevPageAni", TurnPage(PrevPageAnimation.Get(), std::string(kPrevPage), -1));
    }
}

// The text and the picture change only once the leaf has come down.
Routine ScenarioBookUI::TurnPage(Handle<ClipPlayer> leaf, std::string clip, int step) {
    UIFadeOut();
    leaf->Owner().SetActive(true);
    leaf->Play(clip);
    // The leaf is tested again after each frame, since it may be gone by then. In that case the
    // wait ends and the page still moves.
    while (leaf && leaf->IsPlaying(clip)) {
        co_await EndOfFrame();
    }
    if (leaf) {
        leaf->Owner().SetActive(false);
    }
    // A turn ended by StopTurning does not get this far, so its step is never added.
    _curPage += step;
    SetPage(_curPage);
}

void ScenarioBookUI::StopTurning() {
    // Both routines go before the clips are stopped; otherwise a waiting TurnPage would take the
    // stopped clip for a finished turn and move the page.
    StopRoutine("NextPageAni");
    StopRoutine("PrevPageAni");
    for (ClipPlayer* turn : {NextPageAnimation.Get(), PrevPageAnimation.Get()}) {
        turn->Stop();
        turn->Owner().SetActive(false);
    }
}

// Another episode opens on its first page at once, ending any turn of the last one's pages.
void ScenarioBookUI::OnChangeEpisodeToggle() {
    for (size_t i = 0; i < Toggle_Episode.size(); ++i) {
        if (Toggle_Episode[i]->Value()) {
            StopTurning();
            // Toggles count from 0 and episodes from 1, so the toggle at index 2 opens episode 3.
            // The last page is read before SetPage, which compares against it.
            _curEpisode = static_cast<int>(i) + 1;
            _curLastPage = ScenarioTable::GetLastPage(_curEpisode);
            _curPage = 1;
            SetPage(1);
        }
    }
}

}  // namespace ff
