// Tutorial table rows for tests, written as one brace list per step.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/tables/GuideRows.h"
#include "core/tables/RowList.h"

namespace ff {

// Tests fill this by position, so the order of the fields is part of every row written with it:
// {101, 1, LobbyPage::kLobby, 102} sets id, scenario, page and next, and the rest keep their
// defaults. A field put in before the end would shift the values of longer lists, so add new ones
// last and give them a default.
struct TutorialStep {
    int32_t id;
    int scenario;
    LobbyPage page = LobbyPage::kLobby;
    int32_t next = 0;
    bool skipGroup = false;
    int level = 0;
    bool backToPrevious = false;
    ShapeEnum shape = ShapeEnum::kButton;
    int32_t dialogue = 0;
    bool pause = false;
    const char* target = "";
    const char* rootCamera = "";
    int32_t hint = 0;
    const char* disable = "";
};

inline std::vector<RowPtr<TutorialTableData>> Rows(std::initializer_list<TutorialStep> steps) {
    std::vector<RowPtr<TutorialTableData>> rows;
    for (const TutorialStep& step : steps) {
        // A fresh row per step keeps the returned pointers from sharing one object.
        auto row = std::make_shared<TutorialTableData>();
        row->ID = step.id;
        row->Scenario = step.scenario;
        row->StartConditionUI = step.page;
        row->NextTutorialID = step.next;
        row->SkipGroup = step.skipGroup;
        row->StartConditionLevel = step.level;
        row->BackPrevStep = step.backToPrevious;
        row->ShapeType = step.shape;
        row->DialogueID = step.dialogue;
        row->GamePause = step.pause;
        row->TargetUI = step.target;
        row->RootCamera = step.rootCamera;
        row->RequestMessageID = step.hint;
        row->DisableUI = step.disable;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace ff
