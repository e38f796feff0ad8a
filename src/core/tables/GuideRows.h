// The rows that teach the game: the tutorial, the prologue, the guide book and the tips.
#pragma once

#include "core/tables/BaseProperty.h"
#include "core/tables/Enums.h"

namespace ff {

// A step of the tutorial.
struct TutorialTableData : BaseProperty {
    static constexpr TableId kTable = TableId::TutorialTable;

    // COLUMN takes the attribute's name from the field's, so renaming a field here makes the
    // reader look for another attribute. Use COLUMN_AS to keep the old one.
    COLUMN(int32_t, Scenario);
    COLUMN(bool, SkipGroup);
    COLUMN(bool, BackPrevStep);
    COLUMN(TableText, Notice);
    COLUMN(int32_t, StartConditionLevel);
    // Built as kStateNone, the value 0 of LobbyPage.
    COLUMN(LobbyPage, StartConditionUI);
    COLUMN(TutorialActionEventEnum, ActionEvent);
    COLUMN(int32_t, NeedClearTutorialID);
    COLUMN(int32_t, AdventureID);
    COLUMN(int32_t, AdventureStep);
    COLUMN(ShapeEnum, ShapeType);
    COLUMN(int32_t, DialogueID);
    COLUMN(TableText, AppearUI);
    COLUMN(TableText, TargetUI);
    COLUMN(TableText, DisableUI);  // Object names, separated by commas.
    COLUMN(int32_t, TargetID);
    COLUMN(bool, TargetCameraMove);
    COLUMN(TableText, TargetMark);
    COLUMN(bool, BlindPanel);
    COLUMN(bool, GamePause);
    // As 0 is taken for the end, no step with the ID 0 can follow another.
    COLUMN(int32_t, NextTutorialID);    // 0 ends the scenario.
    COLUMN(int32_t, RequestMessageID);  // 0 for none.
    COLUMN(int32_t, HoldDisableUI);
    COLUMN(TableText, RootCamera);
};

// Name is the speaker.
struct DialogueTableData : BaseProperty {
    static constexpr TableId kTable = TableId::DialogueTable;

    COLUMN(TableText, LeftImage);
    COLUMN(TableText, RightImage);
    COLUMN(int32_t, LeftWidth);
    COLUMN(int32_t, LeftHeight);
    COLUMN(int32_t, RightWidth);
    COLUMN(int32_t, RightHeight);
    COLUMN(DialogueImageConditionType, LeftCondition);
    COLUMN(DialogueImageConditionType, RightCondition);
    // Text has room for 5 lines, so a larger number here would lead past the end of the array.
    COLUMN(int32_t, Step);  // The number of lines.
    // Text_1 fills Text[0] and Text_5 fills Text[4]. A child element named Text may take the place
    // of all five.
    COLUMN_LIST(TableText, Text, 5, "Text_#");
};

struct RequestMessageTableData : BaseProperty {
    static constexpr TableId kTable = TableId::RequestMessageTable;

    // Unlike LeftCondition or ActionType, this is a bare number, so the table writes no name for
    // it.
    COLUMN(int32_t, Position);
    COLUMN(TableText, Text);
};

struct PrologueTableData : BaseProperty {
    static constexpr TableId kTable = TableId::PrologueTable;

    // Decides what the row does. The other columns are present whatever the action is.
    COLUMN(PrologueAction, ActionType);
    COLUMN(int32_t, Index);
    COLUMN(float, DelayTime);
    COLUMN(TableText, BG);
    // One row carries the three languages side by side, so a further language needs a new column
    // here and not just another table folder.
    COLUMN(TableText, Korean);
    COLUMN(TableText, English);
    COLUMN(TableText, Indonesia);
};

// Adds no columns: a group has only the ID and the names that every row inherits.
struct GuideGroupTableData : BaseProperty {
    static constexpr TableId kTable = TableId::GuideGroupTable;
};

// A tab of the guide book.
struct GuideTableData : BaseProperty {
    static constexpr TableId kTable = TableId::GuideTable;

    COLUMN(int32_t, GuideGroup);
    COLUMN(int32_t, Tab);
    // A plain number that nothing here checks against Img, so the two have to be kept in step in
    // the table.
    COLUMN(int32_t, LastPage);
    COLUMN(TableText, Img);
};

struct TipInfo : BaseProperty {
    static constexpr TableId kTable = TableId::TipInfoTable;

    // The tip itself is in this column, apart from the inherited Name.
    COLUMN(TableText, TipString);
};

}  // namespace ff
