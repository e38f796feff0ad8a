// The director's button step: the pointer, the hole laid over the step's target and a copy of the target above the
// overlay, and the tap on the hole that ends the step.
#include <algorithm>

#include "core/dialogs/Indicators.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Widget.h"
#include "lobby/UserInfoUI.h"
#include "net/PacketManager.h"
#include "shop/tutorial/PointerTarget.h"
#include "shop/tutorial/TutorialUI.h"

namespace ff {

namespace {

// How long a pointer looks for a target that does not come while nothing else is under way. Past it the step cannot
// be meant to play here (a battle whose start was refused, say), and the scenario is left to start over.
constexpr float kPointerPatienceSeconds = 20.0f;

// From the arrow's root to its tip, as the layout draws it; and the room the tip leaves to a target's edge.
constexpr float kPointerReachUnits = 58.0f;
constexpr float kPointerGapUnits = 8.0f;

// Something the target may still be waiting for: a connection being made, a request in flight.
bool BusyAround() {
    return (ConnectUI::Instance && ConnectUI::Instance->IsShown()) ||
           (WaitUI::Instance && WaitUI::Instance->IsShown()) ||
           (PacketManager::Instance && PacketManager::Instance->WaitingCount() > 0);
}

// A model's capsule gives the hole no shape, so it is passed over for a box further down.
HitArea* FirstBox(Object& target) {
    for (HitArea* area : target.GetAllInChildren<HitArea>()) {
        if (!area->IsCapsule()) {
            return area;
        }
    }
    return nullptr;
}

}  // namespace

Routine TutorialUI::ButtonPointer() {
    _pointedTarget = nullptr;
    _isAdvQuestPlay = false;
    _isPlaying = true;
    _isAdvFailPlay = false;
    ButtonPanel->SetActive(true);
    const TutorialTableData* row = _script.Active();
    if (!_activeUIObj || _activeUI == LobbyPage::kStateNone || !row) {
        co_return;
    }
    _curActionEvent = row->ActionEvent;
    while (ConnectUI::Instance && ConnectUI::Instance->IsShown()) {
        co_await RealSeconds(0.5f);
    }
    Object* target = nullptr;
    float searched = 0.0f;
    bool listAsked = row->RootCamera.empty();
    while (true) {
        if (!_topInfoUI && UserInfoUI::Instance) {
            _topInfoUI = &UserInfoUI::Instance->Owner();
        }
        target = PointerTarget::Find(row->TargetUI, _activeUIObj.Get(), _topInfoUI.Get());
        // A row of a windowed list may lie below its view, or past the rows that the list has made, and the overlay
        // takes the drag that would bring it up: the list that has it is asked, once, to show it.
        if (!listAsked && !(target && PointerTarget::InListView(*target))) {
            if (Handle<DragCamera> list = PointerTarget::ShowListRow(row->TargetUI)) {
                listAsked = true;
                // Past the spring's delay, and until the list stands still where it was put or has sprung back.
                co_await RealSeconds(0.5f);
                for (Vec3 was(0.0f); list && list->LocalPosition() != was;) {
                    was = list->LocalPosition();
                    co_await NextFrame();
                }
                continue;
            }
        }
        if (target) {
            break;
        }
        co_await RealSeconds(0.5f);
        searched = BusyAround() ? searched : searched + 0.5f;
        if (searched >= kPointerPatienceSeconds) {
            GiveUpStep();
            co_return;
        }
    }
    Handle<Object> held = target;
    ButtonPanel->SetActive(true);
    _buttonRoot->SetActive(true);
    if (row->GamePause) {
        BattlePause(true);
    }
    Vec3 p = target->Position();
    if (!row->RootCamera.empty()) {
        Camera* camera = nullptr;
        for (Camera* each : Camera::All()) {
            if (each->Owner().Name() == row->RootCamera) {
                camera = each;
                break;
            }
        }
        if (!camera && ContextOf(*target)) {
            // A list's rows are seen through its scroll area, which moves them on the screen but not in the world:
            // the pointer goes where the UI shows the row.
            SetScreenPosition(*_buttonRoot, ScreenPosition(*target));
            p = _buttonRoot->Position();
        } else {
            if (!camera) {
                camera = Camera::ForLayer(target->Layer());
            }
            const Camera* own = Camera::ForLayer(Owner().Layer());
            if (camera && own) {
                p = own->ScreenToWorld(camera->WorldToScreen(p));
            }
        }
    }
    p.z = 0.0f;
    _buttonRoot->SetPosition(p);
    _buttonRoot->SetLocalScale(target->LocalScale());
    _buttonRoot->SetLocalEuler(row->TargetUI == "Button_Back" ? Vec3(180.0f, 0.0f, 0.0f) : Vec3(0.0f));
    HitArea* area = nullptr;
    while (held && !(area = FirstBox(*held))) {
        co_await RealSeconds(0.5f);
    }
    if (!held) {
        LayOutPointerAgain();
        co_return;
    }
    target = held.Get();
    _buttonCollider->SetSize(area->Size());
    _buttonCollider->SetCenter(area->Center());
    PlacePointer(*target, *area);
    Handle<Object> ownCopy;
    if (Object* copy = CopyLooks(*target, *_layerObjectRoot)) {
        ownCopy = copy;
        _held.AddCopy(*copy);
        copy->SetPosition(p);
        copy->SetLocalScale(target->LocalScale());
    }
    _press.Take(*target);
    _pointedTarget = target;
    PointerTarget::CentreTopLeftSprite(*target);
    _held.HideAgain();
    if (row->TargetUI != "0" && !target->IsActiveInHierarchy()) {
        _backSprite->SetActive(false);
    }
    // A list that its page's fresh contents rebuild replaces the target with a new object of the same name while the
    // step waits. The step is then laid out again over the new one, so that the press reaches a control that is there.
    while (held) {
        co_await NextFrame();
    }
    if (ownCopy) {
        _held.DropCopy(*ownCopy);
    }
    LayOutPointerAgain();
}

void TutorialUI::LayOutPointerAgain() {
    // The hole over the old target would end the step with nothing pressed until the new one is found.
    _buttonRoot->SetActive(false);
    StopRoutine("ButtonPointer");
    StartRoutine("ButtonPointer", ButtonPointer());
}

void TutorialUI::PlacePointer(const Object& target, const HitArea& area) {
    // The arrow starts on the hole, also where it stays there: the last step may have moved it off to a side.
    const Vec3 centre(area.Center(), 0.0f);
    _buttonArrow->SetLocalPosition(centre);
    _buttonArrow->SetLocalEuler(Vec3(0.0f));
    const Sprite* arrow = _buttonArrow->GetInChildren<Sprite>();
    if (!arrow || _buttonRoot->LocalEuler() != Vec3(0.0f)) {
        return;
    }
    // From a side, the arrow stands off the target's own edge, which for a wide button lies beyond the arrow's reach.
    // Over such a button it may also point down at either end, where the middle has a text above it.
    const float sideShift = std::max(0.0f, area.Size().x / 2.0f + kPointerGapUnits - kPointerReachUnits);
    const float endShift = std::max(0.0f, area.Size().x / 2.0f - kPointerReachUnits);
    const struct {
        Vec3 euler;
        Vec3 shift;
    } sides[] = {
        {Vec3(0.0f), Vec3(0.0f)},
        {Vec3(180.0f, 0.0f, 0.0f), Vec3(0.0f)},
        {Vec3(0.0f, 0.0f, 90.0f), Vec3(-sideShift, 0.0f, 0.0f)},
        {Vec3(0.0f, 0.0f, -90.0f), Vec3(sideShift, 0.0f, 0.0f)},
        {Vec3(0.0f), Vec3(endShift, 0.0f, 0.0f)},
        {Vec3(0.0f), Vec3(-endShift, 0.0f, 0.0f)},
    };
    const std::initializer_list<Object*> pages = {_activeUIObj.Get(), _topInfoUI.Get()};
    for (const auto& side : sides) {
        _buttonArrow->SetLocalEuler(side.euler);
        _buttonArrow->SetLocalPosition(centre + side.shift);
        const Box2 rect = arrow->ScreenRect();
        if (PointerTarget::OnScreen(rect) && !PointerTarget::CoversAnother(rect, pages, target)) {
            return;
        }
    }
    // Crowded all round: above, unless that leaves the screen, as for a control of the top bar.
    _buttonArrow->SetLocalPosition(centre);
    _buttonArrow->SetLocalEuler(Vec3(0.0f));
    if (!PointerTarget::OnScreen(arrow->ScreenRect())) {
        _buttonArrow->SetLocalEuler(sides[1].euler);
    }
}

Object* TutorialUI::PointedTarget() const {
    return _buttonRoot->IsActiveInHierarchy() ? _pointedTarget.Get() : nullptr;
}

void TutorialUI::ClickButton() {
    StopRoutine("ButtonPointer");
    _pointedTarget = nullptr;
    ButtonPanel->SetActive(false);
    _buttonRoot->SetActive(false);
    const TutorialTableData* row = _script.Active();
    if (!row) {
        return;
    }
    if (row->ActionEvent == TutorialActionEventEnum::kAdvanture) {
        _isAdvQuestPlay = true;
        _saveAdvStep = row->Scenario;
    } else if (row->ActionEvent == TutorialActionEventEnum::kAdvantureFailSet) {
        _isAdvFailPlay = true;
    }
    _press.Press(*row, [this] { NextTutorial(); });
    _curActionEvent = TutorialActionEventEnum::kNone;
}

}  // namespace ff
