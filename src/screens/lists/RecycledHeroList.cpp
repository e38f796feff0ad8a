#include "screens/lists/RecycledHeroList.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/render/Shown.h"
#include "engine/scene/Templates.h"

namespace ff {
namespace {

// The camera's y, in rows, below which the window moves on and above which it moves back.
constexpr float kLowerThresholdRows = -3.0f;
constexpr float kUpperThresholdRows = -2.0f;

}  // namespace

REGISTER_COMPONENT(RecycledHeroList);

int RestoredStart(int savedStart, int count, RestoreRule rule) {
    const int windowSize = RecycledHeroList::kWindowRows * rule.columns;
    const int left = count - savedStart;
    if (count < windowSize || left <= 0) {
        return 0;
    }
    const bool fillsEveryRow = left > windowSize - rule.columns;
    return fillsEveryRow ? savedStart : std::max(0, savedStart - rule.columns * (rule.reach / left));
}

void RecycledHeroList::Rebuild(Source source, int start) {
    _source = std::move(source);
    Fill(start);
    _draggableCamera->Stop();
    if (start == 0) {
        _draggableCamera->ScrollTo(0.0f);
    }
}

void RecycledHeroList::Refill() {
    // A list that was never built has no window to bind.
    if (!_source.count) {
        return;
    }
    const int lastRowStart = std::max(0, _source.count() - 1) / _slotLineCount * _slotLineCount;
    Fill(std::min(_curStartSlot, lastRowStart));
    // The camera has not moved, so the rows may stand at their places at once.
    _listTable->Reposition();
}

void RecycledHeroList::OnEnabled() {
    Shown<RecycledHeroList>::Enter(*this);
}

void RecycledHeroList::OnDisabled() {
    Shown<RecycledHeroList>::Leave(*this);
}

bool RecycledHeroList::ShowNamed(std::string_view slotName) {
    const int index = _source.find ? _source.find(slotName) : -1;
    if (index < 0) {
        return false;
    }
    // The window stays full, and a row above the one shown where there is one: the camera then stands where neither
    // threshold moves the window on. Near the end the camera springs back until the last row meets the bottom.
    const int row = index / _slotLineCount;
    const int rows = (_source.count() + _slotLineCount - 1) / _slotLineCount;
    const int firstRow = std::clamp(row - 1, 0, std::max(0, rows - _windowRows));
    Fill(firstRow * _slotLineCount);
    _draggableCamera->Stop();
    _draggableCamera->ScrollTo(static_cast<float>(row - firstRow) * _slotHeight);
    return true;
}

bool RecycledHeroList::LacksNamed(std::string_view slotName) const {
    if (!_source.find || _source.namePrefix.empty() || !slotName.starts_with(_source.namePrefix)) {
        return false;
    }
    return _source.find(slotName) < 0;
}

void RecycledHeroList::Fill(int start) {
    _listTable->Owner().DestroyChildren();
    _slotList.clear();
    _listSize = _source.count();
    _curStartSlot = start;
    Append(_windowRows * _slotLineCount);
    isReposition = true;
}

// After the camera's own update, so that a glide is never drawn a frame ahead of its rows.
void RecycledHeroList::LateUpdate() {
    FollowCamera();
    if (std::exchange(isReposition, false)) {
        _listTable->Reposition();
    }
}

void RecycledHeroList::FollowCamera() {
    if (_draggableCamera->LocalPosition() == _lastUpdateCameraPos) {
        return;
    }
    const float y = _draggableCamera->LocalPosition().y;
    if (LastSlot() < _listSize && y < kLowerThresholdRows * _slotHeight) {
        StepDown();
    } else if (_curStartSlot > 0 && y > kUpperThresholdRows * _slotHeight) {
        StepUp();
    }
    _lastUpdateCameraPos = _draggableCamera->LocalPosition();
}

void RecycledHeroList::StepDown() {
    Log::Debug("down update");
    for (int i = 0; i < _slotLineCount && !_slotList.empty(); ++i) {
        Retire(_slotList.front());
        _slotList.pop_front();
        ++_curStartSlot;
    }
    Append(_slotLineCount);
    DropRetired();
    MoveCamera(_slotHeight);
}

void RecycledHeroList::StepUp() {
    Log::Debug("up update");
    // The last row goes, be it full or not.
    while (!_slotList.empty()) {
        Retire(_slotList.back());
        _slotList.pop_back();
        if (_slotList.size() % _slotLineCount == 0) {
            break;
        }
    }
    for (int i = 0; i < _slotLineCount && _curStartSlot > 0; ++i) {
        Object& slot = MakeSlot(--_curStartSlot);
        slot.SetSiblingIndex(0);
        _slotList.emplace_front(&slot);
    }
    DropRetired();
    // A unit short of a row, to stay clear of the lower threshold.
    MoveCamera(1.0f - _slotHeight);
}

void RecycledHeroList::Append(int most) {
    for (int i = 0; i < most && LastSlot() < _source.count(); ++i) {
        _slotList.emplace_back(&MakeSlot(LastSlot()));
    }
}

void RecycledHeroList::Retire(const Handle<Object>& slot) {
    if (_reuseSlots && slot) {
        _retired.push_back(slot);
    } else if (slot) {
        slot->Destroy();
    }
}

void RecycledHeroList::DropRetired() {
    for (const Handle<Object>& slot : _retired) {
        if (slot) {
            slot->Destroy();
        }
    }
    _retired.clear();
}

// A slot taken back goes to the end of the table; one that comes first is moved there by the caller.
Object& RecycledHeroList::MakeSlot(int index) {
    Handle<Object> slot;
    while (!slot && !_retired.empty()) {
        slot = _retired.back();
        _retired.pop_back();
    }
    if (slot) {
        slot->SetSiblingIndex(std::numeric_limits<int>::max());
    } else {
        slot = Handle(Instantiate(Res_HeroListSlot, &_listTable->Owner()));
    }
    const bool exists = index < _source.count();
    slot->SetActive(exists);
    if (exists) {
        _source.bind(*slot, index);
    }
    return *slot;
}

void RecycledHeroList::MoveCamera(float distance) {
    _draggableCamera->SetLocalPosition(_draggableCamera->LocalPosition() + Vec3(0.0f, distance, 0.0f));
    isReposition = true;
}

}  // namespace ff
