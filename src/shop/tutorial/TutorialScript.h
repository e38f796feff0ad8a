// Which tutorial step plays where: the scenarios still to play, each at its current step, and the choice of the step
// for the page that has just become calm. It knows pages and levels only; the overlay that shows a step lives apart.
#pragma once

#include <map>
#include <vector>

#include "core/tables/GuideRows.h"
#include "core/tables/RowList.h"

namespace ff {

class TutorialScript {
public:
    // Scenarios from this number on are never played, though a skip marks this one done too.
    static constexpr int kPlayedScenarios = 30;

    // Each scenario whose bit in `mask` is clear starts at its first admitted row, in table order. A row of a skip
    // group admits its scenario only while another one is already waiting. A skip-group row after the first step is
    // also a way into its scenario from its own page: a scenario that has not begun yet and is next in number order,
    // offered a page that its first step does not name, begins at its first such row for that page, so that a player
    // already there is not sent elsewhere.
    void Build(int64_t mask, const std::vector<RowPtr<TutorialTableData>>& rows);

    enum class Choice {
        kNone,      // nothing plays on this page
        kGoesOn,    // the active step is still the one to play
        kSelected,  // a new step became the active one
    };
    // Looks at the scenarios in ascending order. The running scenario's next step, waiting for another page, holds
    // back every scenario numbered above it. `backToPrevious` is set when the outgoing step asked to return to the
    // page before it.
    Choice Choose(LobbyPage page, int level, bool* backToPrevious = nullptr);

    enum class End { kNothing, kNextStep, kScenarioDone };
    // Ends the active step: its scenario moves on to the next step, or is done and leaves the waiting list.
    End EndStep();

    // Sends the scenario back to the step it started at, as a new start of the game would; no step is active after.
    void StartOver(int scenario);

    // Marks every scenario done and leaves the others' bits as they are.
    static int64_t Skipped(int64_t mask);
    void Clear() { _scenarioStep.clear(); }

    bool HasPending() const { return !_scenarioStep.empty(); }
    int PendingCount() const { return static_cast<int>(_scenarioStep.size()); }
    // Null until the first step is chosen.
    const TutorialTableData* Active() const { return _active.get(); }
    const TutorialTableData* Before() const { return _before.get(); }
    const std::map<int, int32_t>& Steps() const { return _scenarioStep; }

private:
    std::map<int, int32_t> _scenarioStep;
    std::map<int, int32_t> _firstStep;
    std::vector<RowPtr<TutorialTableData>> _rows;
    RowPtr<TutorialTableData> _active;
    RowPtr<TutorialTableData> _before;

    RowPtr<TutorialTableData> Row(int32_t id) const;
    // The skip-group row by which the scenario, still at its first step `step` and not running, begins on `page`.
    RowPtr<TutorialTableData> EntryOn(int scenario, int32_t step, LobbyPage page) const;
};

}  // namespace ff
