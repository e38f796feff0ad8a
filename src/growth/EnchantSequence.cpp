#include "growth/EnchantSequence.h"

#include "core/account/UserInfo.h"
#include "core/tables/EnchantRules.h"
#include "engine/text/Format.h"

namespace ff {

void EnchantSequence::Begin(std::vector<EnchantStep*> steps, Screen screen, Gauge gauge) {
    _steps = std::move(steps);
    _screen = std::move(screen);
    _gauge = std::move(gauge);
    _enchantSendIdx = 0;
    Stop();
    _gauge.summary->SetActive(false);
    _gauge.playing->SetActive(true);
    const std::optional<Target> target = _screen.target();
    _gauge.enchant->SetText(Format("{0}", target ? target->enchant : 0));
    ShowPoints(target ? target->points : 0);
    Send();
    ShowMarks(false, false);
}

void EnchantSequence::ShowPoints(int points) {
    _showEnchantPoint = points;
    _gauge.points->SetText(Format("{0}/100", points));
    _gauge.fill->SetFill(static_cast<float>(points) / kFullEnchantPoints);
}

void EnchantSequence::ShowMarks(bool success, bool failure) {
    _gauge.success->SetActive(success);
    _gauge.failure->SetActive(failure);
}

void EnchantSequence::Stop() {
    _awaitingAnswer = false;
    _isPlayAnimation = false;
}

// Also without a target, so that the screen can always be closed.
void EnchantSequence::End() {
    Stop();
    _gauge.playing->SetActive(false);
    _gauge.summary->SetActive(true);
    _screen.summary();
}

// The target may be gone, taken by another device or lost with a new list: then nothing more is sent.
void EnchantSequence::Send() {
    const std::optional<Target> target = _screen.target();
    if (!target || _enchantSendIdx >= _steps.size()) {
        End();
        return;
    }
    _steps[_enchantSendIdx]->SetGold(target->gold);
    if (UserInfo::Instance->_gold < target->gold) {
        for (size_t index = _enchantSendIdx; index < _steps.size(); ++index) {
            _steps[index]->SetNotEnoughGold();
        }
        End();
        return;
    }
    if (target->atTheTop) {
        End();
        return;
    }
    _tryStartEnchant = target->enchant;
    _awaitingAnswer = true;
    _screen.send(_enchantSendIdx);
    ShowMarks(false, false);
}

// The answer carries no levels: the account model holds the target's new record by then.
void EnchantSequence::Answer(bool success, bool failure) {
    if (!_awaitingAnswer || _enchantSendIdx >= _steps.size()) {
        return;
    }
    _awaitingAnswer = false;
    ShowMarks(success, failure);
    // The material was sent and is spent either way; with the target gone its last known level and points stand in.
    EnchantStep& step = *_steps[_enchantSendIdx];
    if (const std::optional<Target> target = _screen.target()) {
        step.SetSuccess(success, static_cast<uint8_t>(target->points), static_cast<uint8_t>(target->enchant));
    } else {
        step.SetSuccess(success, static_cast<uint8_t>(_showEnchantPoint),
                        static_cast<uint8_t>(_tryStartEnchant + (success ? 1 : 0)));
    }
    _isPlayAnimation = true;
    _playAnimationTime = 0.0f;
    _showStartEnchantPoint = _showEnchantPoint;
}

// A success runs toward a full gauge and then drops to what the target holds; a failure runs to the new points.
void EnchantSequence::Update(float seconds) {
    if (!_isPlayAnimation) {
        return;
    }
    if (_playAnimationTime < kPlayAnimationTime) {
        const std::optional<Target> target = _screen.target();
        const bool success = _steps[_enchantSendIdx]->_isSuccess;
        const int end = success ? kFullEnchantPoints : (target ? target->points : _showEnchantPoint);
        const float fraction = _playAnimationTime / kPlayAnimationTime;
        ShowPoints(static_cast<int>(static_cast<float>(_showStartEnchantPoint) +
                                    static_cast<float>(end - _showStartEnchantPoint) * fraction));
    } else {
        FinishGauge();
    }
    _playAnimationTime += seconds;
}

void EnchantSequence::FinishGauge() {
    _isPlayAnimation = false;
    ++_enchantSendIdx;
    if (_enchantSendIdx < _steps.size()) {
        Send();
    } else {
        End();
    }
    if (const std::optional<Target> target = _screen.target()) {
        _gauge.enchant->SetText(Format("{0}", target->enchant));
        ShowPoints(target->points);
    }
}

}  // namespace ff
