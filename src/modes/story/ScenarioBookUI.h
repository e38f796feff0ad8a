// The story as a book: it opens with a flourish, each episode's pages show a picture and a passage, and the pages turn
// forward and back with an animation of their own. Every visit starts at the first page of the first episode.
#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"

namespace ff {

class ScenarioBookUI final : public Screen<ScenarioBookUI> {
public:
    void Show();
    void Hide();

    int CurEpisode() const { return _curEpisode; }
    int CurPage() const { return _curPage; }
    int CurLastPage() const { return _curLastPage; }

    CALLBACK(OnNextButtonClick);
    CALLBACK(OnPrevButtonClick);
    CALLBACK(OnChangeEpisodeToggle);

private:
    void OnCreated() override;

    Routine ShowPlay();
    // NextPageAni and PrevPageAni: a leaf turns, then the page moves by `step`.
    Routine TurnPage(Handle<ClipPlayer> leaf, std::string clip, int step);
    // A turn that is under way ends at once, and its page goes with it.
    void StopTurning();
    void SetPage(int page);
    void UIFadeIn();
    void UIFadeOut();

    FIELD(ClipPlayer, BaseBookAnimation);
    FIELD(ClipPlayer, NextPageAnimation);
    FIELD(ClipPlayer, PrevPageAnimation);
    FIELD(Object, Obj_UI);
    FIELD(Sprite, Sprite_Imgae);
    FIELD(Label, Lebel_Text);
    FIELD(Object, Obj_NextButton);
    FIELD(Object, Obj_PrevButton);
    FIELD(Label, Label_Page);
    FIELDS(Toggle, Toggle_Episode);

    int _curEpisode = 1;
    int _curPage = 1;
    int _curLastPage = 0;
};

}  // namespace ff
