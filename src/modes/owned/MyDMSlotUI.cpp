/*
 * Fills one row from a stage record and keeps a copy, whose dmIndex identifies the stage in both
 * requests to DMManager. Collecting sends at once, while giving up first goes through a message
 * box.
 */
#include "modes/owned/MyDMSlotUI.h"

#include "core/dialogs/MessageBoxUI.h"
#include "core/text/Texts.h"
#include "modes/owned/DMManager.h"
#include "modes/owned/MyDMPanel.h"

namespace ff {
namespace {

constexpr int kStagesPerChapter = 9;

}  // namespace

REGISTER_COMPONENT(MyDMSlotUI);

// Counting from 1 needs a shift in both parts: index 9 gives chapter 8 / 9 + 1 = 1 and remainder
// 0, read as stage 9; index 10 gives chapter 2, stage 1.
std::pair<int, int> MyDMSlotUI::ChapterAndStage(int dmIndex) {
    const int stage = dmIndex % kStagesPerChapter;
    return {(dmIndex - 1) / kStagesPerChapter + 1, stage == 0 ? kStagesPerChapter : stage};
}

void MyDMSlotUI::OnCreated() {
    _staticLabel_DMOut->SetText(GameText("_staticLabel_DMOut"));
    _staticLabel_DMGetGold->SetText(GameText("_staticLabel_DMGetGold"));
    if (MyDMPanel::Instance) {
        _dragCamera->SetCamera(MyDMPanel::Instance->Camera());
    }
}

void MyDMSlotUI::SetInfo(const DMInfoData& info) {
    _info = info;
    const auto [chapter, stage] = ChapterAndStage(info.dmIndex);
    _dungeonLabel->SetText(GameText("str_dungeonLabel", chapter, stage));
    _getGoldLabel->SetText(GameText("str_dmGetGoldLabel", Thousands(info.saveGold)));
}

void MyDMSlotUI::OnClickDMOut() {
    // The callback is given by name, so renaming SendDMOut means changing this text too.
    MessageBoxUI::Instance->PushMessageBox(GameText("str_dmOutMsg"), &Owner(), "SendDMOut", GameText("str_OK"));
}

void MyDMSlotUI::SendDMOut() {
    DMManager::Instance().Send_C2S_DMOut(_info.dmIndex);
}

void MyDMSlotUI::OnClickDMGetGold() {
    // With no gold stored, no request goes out.
    if (_info.saveGold > 0) {
        DMManager::Instance().Send_C2S_DMGetGold(_info.dmIndex);
    }
}

}  // namespace ff
