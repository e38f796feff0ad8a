// The guide book of the lobby: up to four groups of up to four tabs, each a run of pictures shown a page at a time.
// The titles come from the tables; the pictures are fetched from the content server, in the game's language.
#pragma once

#include "core/resources/DownloadSprite.h"
#include "core/tables/GuideRows.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace ff {

class GuideUI : public Screen<GuideUI> {
public:
    static constexpr Vec2 kPictureSize{906.0f, 510.0f};

    void Show();
    void Hide();

    CALLBACK(OnChangeGroup);
    CALLBACK(OnChangeTab);
    CALLBACK(OnNextButtonClick);
    CALLBACK(OnPrevButtonClick);

    void ReloadTable();
    void SetPage();

    // The address of a page's picture for the game's language.
    static std::string PictureAddress(std::string_view pictureBase, const GuideTableData& tab, int page);

    int CurrentGroup() const { return _curGroup; }
    int CurrentTab() const { return _curTab; }
    int CurrentPage() const { return _curPage; }

private:
    void OnCreated() override;
    void OnStarted() override;
    // The tab that a group opens on: its first, or when the table has none, the first that it has.
    void OpenFirstTab();
    std::optional<int> Picked(const FieldList<Toggle>& toggles) const;

    FIELDS(Toggle, Toggle_Group);
    FIELDS(Toggle, Toggle_Tab);
    FIELDS(Label, Label_Group_1);
    FIELDS(Label, Label_Group_2);
    FIELDS(Label, Label_Group_3);
    FIELDS(Label, Label_Group_4);
    FIELDS(Label, Label_Tab_1);
    FIELDS(Label, Label_Tab_2);
    FIELDS(Label, Label_Tab_3);
    FIELDS(Label, Label_Tab_4);
    FIELD(Object, Obj_NextButton);
    FIELD(Object, Obj_PrevButton);
    FIELD(Label, Label_Page);
    FIELD(DownloadSprite, Sprite_Img);

    int _curGroup = 0;
    int _curTab = 0;
    int _curPage = 0;
    RowPtr<GuideTableData> _curData;
    // Set while code switches toggles, whose handlers would otherwise undo it.
    bool _switching = false;
};

}  // namespace ff
