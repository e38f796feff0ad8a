// What the hero and the item enchant sequences share: before each try the gold and the top level are checked, one
// answer is awaited at a time, and the target's point gauge then runs for half a second before the next try. The
// screen owns one, tells it how to read the target and what to show, and hands it every answer and frame:
//
//     _sequence.Begin(steps, {.target = ..., .send = ..., .summary = ...}, {_label_CurrentEnchant, ...});
//     _sequence.Answer(reply.result == eSuccess, reply.result == eFail);
//     _sequence.Update(Time::Delta());
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/inventory/EnchantInfo.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

// The summary's cells: cell i shows step i through `bind`, and those past the last step are emptied. A step that was
// not tried says why, unless the target has gone, which leaves no reason to give; `tried` shows one that was. Gives
// the gold of the tried steps.
template <class Cells, class Step, class Empty, class Bind, class Tried>
int64_t FillSummary(const Cells& cells, const std::vector<Step>& steps, bool targetGone, Empty empty, Bind bind,
                    Tried tried) {
    int64_t total = 0;
    for (size_t index = 0; index < cells.size(); ++index) {
        auto& cell = *cells[index];
        if (index >= steps.size()) {
            empty(cell);
            continue;
        }
        const Step& step = steps[index];
        bind(cell, step);
        if (step._isEnchantTry) {
            tried(cell, step);
            total += step._gold;
        } else if (step._isNotEnoughGold) {
            cell.NoEnchantNotEnoughGold();
        } else if (targetGone) {
            cell.NoEnchantTargetGone();
        } else {
            cell.NoEnchantMaxEnchant();
        }
    }
    return total;
}

class EnchantSequence {
public:
    static constexpr float kPlayAnimationTime = 0.5f;

    // The target as the account model holds it now.
    struct Target {
        int gold;  // of its next try
        int enchant;
        int points;
        bool atTheTop;
    };

    struct Screen {
        // None once the target has gone, which ends the sequence.
        std::function<std::optional<Target>()> target;
        // Sends the try of that step.
        std::function<void(size_t step)> send;
        // Fills the summary, which is shown by then.
        std::function<void()> summary;
    };

    // What shows the running sequence, which gives way to the summary at the end: the target's level, its points as
    // "{0}/100" and as a gauge, and a mark for a success and one for a failure, which an answer that is neither leaves
    // hidden.
    struct Gauge {
        Handle<Object> playing;
        Handle<Object> summary;
        Handle<Label> enchant;
        Handle<Label> points;
        Handle<Sprite> fill;
        Handle<Object> success;
        Handle<Object> failure;
    };

    // The steps stay with the screen, which must keep them as long as the sequence runs.
    void Begin(std::vector<EnchantStep*> steps, Screen screen, Gauge gauge);
    // An answer that no try waits for, such as a copy that the queue resent, changes nothing.
    void Answer(bool success, bool failure);
    void Update(float seconds);
    // Whatever was under way stops, and answers are no longer awaited.
    void Stop();

    size_t Current() const { return _enchantSendIdx; }

private:
    void Send();
    void FinishGauge();
    void End();
    void ShowPoints(int points);
    void ShowMarks(bool success, bool failure);

    std::vector<EnchantStep*> _steps;
    Screen _screen;
    Gauge _gauge;
    size_t _enchantSendIdx = 0;
    int _showEnchantPoint = 0;
    int _showStartEnchantPoint = 0;
    int _tryStartEnchant = 0;
    float _playAnimationTime = 0.0f;
    bool _isPlayAnimation = false;
    bool _awaitingAnswer = false;
};

}  // namespace ff
