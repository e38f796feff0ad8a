// Handlers of every kind do their worst to the tree in mid-call. Worth most under the sanitizers.
#include "engine/base/Random.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTest.h"

namespace ff {
namespace {

// The state that all Meddlers share through Service, together with the random changes they make to
// the tree.
struct Mischief {
    // Destroys, hides, shows, moves or copies some object, while the frame's allowance lasts.
    void Do() {
        // The list is gathered anew on each call, because an earlier deed may have destroyed
        // anything in it.
        std::vector<Object*> objects;
        World::Current().Root().ForEach([&](Object& object) { objects.push_back(&object); });
        // Parting a scroll area from its camera is a fault in its own right.
        std::erase_if(objects, [](const Object* object) { return object->Get<DragCamera>(); });
        // With allowance left, one call in six does something. The size check keeps the choice
        // below from an empty range.
        if (allowance <= 0 || objects.size() < 2 || dice.Range(0, 6) != 0) {
            return;
        }
        // The allowance is spent before the deed, since a deed sets off handlers that come back
        // into Do. This bounds both the nesting and the number of copies.
        --allowance;
        // Index 0 is never picked. Two picks may give the same object or one inside the other, so
        // SetParent and Copy also get targets that make no sense.
        const auto any = [&]() -> Object& { return *objects[dice.Range(1, static_cast<int>(objects.size()))]; };
        Object& victim = any();
        const std::function<void()> deeds[] = {
            [&] { victim.Destroy(); },       [&] { victim.SetActive(!victim.IsActiveSelf()); },
            [&] { victim.SetActive(true); }, [&] { victim.SetParent(&any()); },
            [&] { victim.Copy(&any()); },    [&] { victim.Invoke("Destroy"); },
            [&] { victim.Invoke("Flip"); },  [] { World::Current().DestroyAllObjects(); },
        };
        deeds[dice.Range(0, static_cast<int>(std::size(deeds)))]();
    }

    Random dice{3};
    int allowance = 0;
    // Goes up in OnCreated and down in OnDestroyed, so it must be 0 once the world has been
    // emptied.
    int living = 0;
    int calls = 0;
};

// Checks the order of its own life cycle, and makes mischief at each step of it.
class Meddler : public Component {
public:
    CALLBACK(Act);
    CALLBACK(Flip);
    // Lets Invoke end this component by name, even while one of its own handlers is still running.
    Callback destroy{this, "Destroy", [](Component& self, const Argument&) { self.Destroy(); }};

private:
    // The caller works out the check, and updates its fields, before Do can re-enter. Do may
    // destroy this component, so no field may be touched after it.
    void Step(bool inOrder) {
        EXPECT_TRUE(inOrder);
        Service<Mischief>().Do();
    }

    Routine Run() {
        while (true) {
            co_await NextFrame();
            Step(Owner().IsActiveInHierarchy() && IsAlive());
        }
    }

    void OnCreated() override { Step(++Service<Mischief>().living > 0); }
    void OnEnabled() override { Step(!std::exchange(_shown, true) && Owner().IsActiveInHierarchy()); }
    void OnStarted() override {
        // Started ahead of the mischief, which could hide the owner, and a hidden owner starts no
        // routine.
        StartRoutine(Run());
        // The exchange fails the check on a second start, so hiding and showing again must not
        // start the component anew.
        Step(!std::exchange(_started, true) && _shown);
    }
    void Update() override { Step(_started && _shown && Owner().IsActiveInHierarchy()); }
    void OnDisabled() override { Step(std::exchange(_shown, false)); }
    // Being destroyed while still shown is an error: OnDisabled has to come first.
    void OnDestroyed() override { Step(--Service<Mischief>().living >= 0 && !_shown); }

    bool _shown = false;
    bool _started = false;
};

void Meddler::Act() {
    Step(++Service<Mischief>().calls > 0);
}

void Meddler::Flip() {
    // Setting the value runs the toggle's own change handler, which leads back into Act. Objects
    // without a toggle are left as they are.
    if (auto* toggle = Owner().Get<Toggle>()) {
        toggle->SetValue(!toggle->Value());
    }
}

// The markup below can name the component only once it is registered.
REGISTER_COMPONENT(Meddler);

using Meddling = UiTest;

TEST_F(Meddling, TheLifeCycleHoldsWhateverHandlersDo) {
    package->files["Victim.xml"] = R"(
      <UiRoot component="Meddler">
        <Row>
          <Button repeat="2" size="200 600" component="Meddler" click="Act Act" press="Act" release="Act" drag="Act"/>
          <Toggle repeat="2" size="200 600" component="Meddler" group="1" change="Act">
            <Object name="On" component="Meddler"/>
          </Toggle>
          <ScrollArea size="200 600"><Button size="200 900" component="Meddler" click="Act" release="Act"/></ScrollArea>
        </Row>
      </UiRoot>)";
    Mischief& mischief = Service<Mischief>();
    for (int round = 0; round < 1000; ++round) {
        // Set before the world is emptied, so that the teardown is disturbed as well. Every fourth
        // round has no allowance and runs undisturbed.
        mischief.allowance = round % 4;
        world.DestroyAllObjects();
        ASSERT_EQ(mischief.living, 0);
        Instantiate(Asset{package, "Victim.xml"});
        for (int gesture = 0; gesture < 3; ++gesture) {
            mischief.allowance = round % 7;
            Press({mischief.dice.Range(-500.0f, 500.0f), 0.0f});
            MoveBy({0.0f, gesture * 8.0f});
            Release();
        }
    }
    // Guards against a test that passes only because no gesture ever reached a handler.
    EXPECT_GT(mischief.calls, 0);
    // Meddlers may still be alive here, and their last handlers should leave the tree alone.
    mischief.allowance = 0;
}

}  // namespace
}  // namespace ff
