/*
 * Keeps a position made of group, tab and page, and redraws the page from it. Choosing a group
 * picks its opening tab, choosing a tab returns to its first page, and the arrows move within the
 * tab. ReloadTable must run before SetPage whenever the group or tab changes, since SetPage works
 * from the row stored in _curData. While code moves the toggles, _switching keeps their handlers
 * from changing the position.
 */
#include "lobby/guide/GuideUI.h"

#include "core/data/Table.h"
#include "core/data/TableQueries.h"
#include "core/platform/LoadCDNConfigJSON.h"
#include "core/platform/PlatformHelper.h"
#include "engine/text/Format.h"
#include "engine/ui/ToggleList.h"
#include "lobby/LobbyUI.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

// Also the length of the label arrays below, so it bounds every index into them.
constexpr int kToggles = 4;

struct LanguageFolder {
    Language language;
    std::string_view folder;
};

// Every other language reads the Korean pages.
constexpr LanguageFolder kFolders[] = {{Language::kEnglish, "eng"}, {Language::kIndonesian, "ind"}};
constexpr std::string_view kOtherFolder = "kor";

std::string_view FolderOf(Language language) {
    for (const LanguageFolder& entry : kFolders) {
        if (entry.language == language) {
            return entry.folder;
        }
    }
    return kOtherFolder;
}

void SetTitles(const FieldList<Label>& labels, std::string_view title) {
    // One title may stand in several labels, and all of them get the same text.
    for (const Handle<Label>& label : labels) {
        label->SetText(title);
    }
}

}  // namespace

REGISTER_COMPONENT(GuideUI);

void GuideUI::OnCreated() {
    JoinPage(LobbyPage::kGuideUI, *this);
    Screen::Hide();
}

void GuideUI::OnStarted() {
    const std::vector<RowPtr<GuideGroupTableData>>& groups = Table<GuideGroupTableData>::TableList();
    const FieldList<Label>* labels[] = {&Label_Group_1, &Label_Group_2, &Label_Group_3, &Label_Group_4};
    // Stops at the shorter of the two: with three groups the fourth label list is left alone, and
    // a fifth group gets no title.
    for (int group = 0; group < kToggles && group < std::ssize(groups); ++group) {
        SetTitles(*labels[group], groups[group]->Name);
    }
    // A toggle without a group would lead nowhere.
    for (int group = 0; group < std::ssize(Toggle_Group); ++group) {
        Toggle_Group[group]->Owner().SetActive(group < std::ssize(groups));
    }
}

void GuideUI::Show() {
    Screen::Show();
    _curGroup = 0;
    _curPage = 0;
    // Switching the toggle could call OnChangeGroup in the middle of this reset. It is muted, and
    // the tab is opened explicitly below, which also works when the first toggle was on already.
    _switching = true;
    SwitchOn(Toggle_Group, 0);
    _switching = false;
    OpenFirstTab();
}

void GuideUI::Hide() {
    Screen::Hide();
    LobbyUI::Instance->ShowLobbyButtonPanel();
}

void GuideUI::OpenFirstTab() {
    // Stays at 0 if the group has no tabs, which leaves _curData null. With rows for tabs 2 and 3
    // only, the search stops at 2.
    _curTab = 0;
    for (int tab = 0; tab < kToggles; ++tab) {
        if (GuideTable::GetData(_curGroup, tab)) {
            _curTab = tab;
            break;
        }
    }
    _curPage = 0;
    _switching = true;
    SwitchOn(Toggle_Tab, _curTab);
    _switching = false;
    ReloadTable();
    SetPage();
}

void GuideUI::ReloadTable() {
    _curData = GuideTable::GetData(_curGroup, _curTab);
    const FieldList<Label>* labels[] = {&Label_Tab_1, &Label_Tab_2, &Label_Tab_3, &Label_Tab_4};
    for (int tab = 0; tab < std::ssize(Toggle_Tab); ++tab) {
        const RowPtr<GuideTableData> row = GuideTable::GetData(_curGroup, tab);
        // The row decides whether a tab is seen; a toggle past the fourth has no label list to
        // write to.
        Toggle_Tab[tab]->Owner().SetActive(row != nullptr);
        if (row && tab < kToggles) {
            SetTitles(*labels[tab], row->Name);
        }
    }
}

// A group without a single tab has no page to show.
void GuideUI::SetPage() {
    const bool hasPage = _curData != nullptr;
    // LastPage is an index, not a count: with 4 there are five pages, the first reads "Page
    // (1/5)", and the next button goes away at page 4.
    const int lastPage = hasPage ? _curData->LastPage : 0;
    Obj_NextButton->SetActive(hasPage && _curPage < lastPage);
    Obj_PrevButton->SetActive(hasPage && _curPage > 0);
    Sprite_Img->Owner().SetActive(hasPage);
    if (!hasPage) {
        Label_Page->SetText("");
        return;
    }
    Label_Page->SetText(Format("Page ({0}/{1})", _curPage + 1, lastPage + 1));
    // Before the configuration has come there is nowhere to fetch from.
    const CDNConfig* config = LoadCDNConfigJSON::Instance ? LoadCDNConfigJSON::Instance->GetData() : nullptr;
    if (config && !config->pngUrl.empty()) {
        Sprite_Img->SetTexture(PictureAddress(config->pngUrl, *_curData, _curPage), kPictureSize);
    }
}

std::string GuideUI::PictureAddress(std::string_view pictureBase, const GuideTableData& tab, int page) {
    // The base must bring its own closing slash, as none is added. In English, an Img of 3 at page
    // 0 ends in png/guide/eng/3_0.png, so pages in file names count from zero, unlike the label.
    return Format("{0}png/guide/{1}/{2}_{3}.png", pictureBase, FolderOf(PlatformHelper::GetGameLanguage()), tab.Img,
                  page);
}

// The highest that is on, unless code is switching them; none leaves everything as it was.
std::optional<int> GuideUI::Picked(const FieldList<Toggle>& toggles) const {
    return _switching ? std::nullopt : ChosenIndex(toggles);
}

void GuideUI::OnChangeGroup() {
    if (const std::optional<int> group = Picked(Toggle_Group)) {
        _curGroup = *group;
        OpenFirstTab();
    }
}

void GuideUI::OnChangeTab() {
    if (const std::optional<int> tab = Picked(Toggle_Tab)) {
        _curTab = *tab;
        // The old page number might lie beyond the new tab's last page.
        _curPage = 0;
        ReloadTable();
        SetPage();
    }
}

void GuideUI::OnNextButtonClick() {
    // The limit is checked here too, so the index stays in range even if a press arrives while the
    // button is hidden.
    if (_curData && _curPage < _curData->LastPage) {
        ++_curPage;
        SetPage();
    }
}

void GuideUI::OnPrevButtonClick() {
    // No row is needed for this check: the page rises above 0 only with a row present, and each
    // change of tab or group resets it.
    if (_curPage > 0) {
        --_curPage;
        SetPage();
    }
}

}  // namespace ff
