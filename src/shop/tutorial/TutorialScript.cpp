/*
 * Two maps keyed by scenario drive the tutorial: one holds the step each waiting scenario stands
 * at, the other the step it began at. Build fills both, and Choose walks the first in number order
 * to pick the active row for a page. EndStep moves the stored step on but leaves the active row in
 * place, so callers can still read it and the following Choose finds a mismatch and selects anew.
 */
#include "shop/tutorial/TutorialScript.h"

#include <utility>

namespace ff {

void TutorialScript::Build(int64_t mask, const std::vector<RowPtr<TutorialTableData>>& rows) {
    _rows = rows;
    _scenarioStep.clear();
    _firstStep.clear();
    for (const RowPtr<TutorialTableData>& row : rows) {
        // The second remainder keeps the shift within 0 to 63 for negative numbers too: -1 stays
        // -1, then becomes 63.
        const int bit = ((row->Scenario % 64) + 64) % 64;
        if ((mask >> bit & 1) != 0 || _scenarioStep.contains(row->Scenario)) {
            continue;
        }
        // A row turned away here does not settle its scenario: a later row of the same one may
        // still admit it.
        if (!row->SkipGroup || !_scenarioStep.empty()) {
            _scenarioStep[row->Scenario] = row->ID;
            _firstStep[row->Scenario] = row->ID;
        }
    }
}

RowPtr<TutorialTableData> TutorialScript::EntryOn(int scenario, int32_t step, LobbyPage page) const {
    const auto first = _firstStep.find(scenario);
    if (first == _firstStep.end() || first->second != step || (_active && _active->Scenario == scenario)) {
        return nullptr;
    }
    // Taken up by another way, a scenario would jump the queue of those numbered below it that are still to play.
    const auto lowest = _scenarioStep.lower_bound(0);
    // The search from 0 leaves out negative numbers, which Choose passes over and which would
    // otherwise block every entry.
    if (lowest != _scenarioStep.end() && lowest->first < scenario) {
        return nullptr;
    }
    // The rows before the one it began at were passed over as the game started, with nothing else waiting then.
    bool afterFirst = false;
    for (const RowPtr<TutorialTableData>& row : _rows) {
        if (row->Scenario != scenario) {
            continue;
        }
        if (afterFirst && row->SkipGroup && row->StartConditionUI == page) {
            return row;
        }
        // Updated after the test, so the first step's own row is never the answer.
        afterFirst = afterFirst || row->ID == step;
    }
    return nullptr;
}

void TutorialScript::StartOver(int scenario) {
    if (const auto first = _firstStep.find(scenario); first != _firstStep.end() && _scenarioStep.contains(scenario)) {
        _scenarioStep[scenario] = first->second;
    }
    _before = std::exchange(_active, nullptr);
}

RowPtr<TutorialTableData> TutorialScript::Row(int32_t id) const {
    for (const RowPtr<TutorialTableData>& row : _rows) {
        if (row->ID == id) {
            return row;
        }
    }
    return nullptr;
}

TutorialScript::Choice TutorialScript::Choose(LobbyPage page, int level, bool* backToPrevious) {
    for (const auto& [scenario, step] : _scenarioStep) {
        if (scenario >= kPlayedScenarios || scenario < 0) {
            continue;
        }
        if (_active && _active->ID == step) {
            return Choice::kGoesOn;
        }
        RowPtr<TutorialTableData> row = Row(step);
        if (row && row->StartConditionUI != page) {
            if (RowPtr<TutorialTableData> entry = EntryOn(scenario, step, page)) {
                row = std::move(entry);
            }
        }
        if (!row) {
            continue;
        }
        if (row->StartConditionUI == page) {
            // A level too low does not hold the queue: higher-numbered scenarios still get their
            // turn.
            if (level < row->StartConditionLevel) {
                continue;
            }
            // Must be read before the exchange below, while _active is still the outgoing row.
            if (backToPrevious) {
                *backToPrevious = _active && _active->BackPrevStep;
            }
            // A scenario that begins by another way in goes on from there.
            _scenarioStep[scenario] = row->ID;
            _before = std::exchange(_active, row);
            return Choice::kSelected;
        }
        if (_active && row->Scenario == _active->Scenario) {
            return Choice::kNone;
        }
    }
    return Choice::kNone;
}

TutorialScript::End TutorialScript::EndStep() {
    if (!_active) {
        return End::kNothing;
    }
    if (_active->NextTutorialID != 0) {
        _scenarioStep[_active->Scenario] = _active->NextTutorialID;
        return End::kNextStep;
    }
    _scenarioStep.erase(_active->Scenario);
    return End::kScenarioDone;
}

int64_t TutorialScript::Skipped(int64_t mask) {
    // With kPlayedScenarios at 30 this sets bits 0 to 30, so a mask of 0 becomes 2147483647; the
    // shift by 31 needs the 64-bit one.
    return mask | ((int64_t{1} << (kPlayedScenarios + 1)) - 1);
}

}  // namespace ff
