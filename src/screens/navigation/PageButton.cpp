// Keeps a button disabled for as long as the screen that it leads to does not exist:
//
//     <Button click="OnShopButtonClick" component="PageButton" page="kShop"/>
//
// Attributes: page (a LobbyPage) or window (a BackKeyWindow). A hidden "Obj_Unavailable" below it is shown meanwhile;
// without one, the button wears the shared padlock, as the lobby's menu buttons do.
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

// From the button's bottom right corner to the padlock's middle.
constexpr float kPadlockInset = 8.0f;

class PageButton final : public Component {
private:
    // By now every screen of the scene has joined.
    void OnStarted() override {
        if (_page.empty() ? Exists<BackKeyWindow>(_window) : Exists<LobbyPage>(_page)) {
            return;
        }
        Owner().GetOrAdd<Button>().SetEnabled(false);
        if (Obj_Unavailable) {
            Obj_Unavailable->SetActive(true);
        } else {
            WearPadlock();
        }
    }

    void WearPadlock() {
        const Box2 rect = Owner().Get<Button>()->LocalRect();
        if (Object* mark = Instantiate(Res_LockedMark, &Owner())) {
            mark->SetLocalPosition(Vec3(rect.max.x - kPadlockInset, rect.min.y + kPadlockInset, 0.0f));
        }
    }

    template <class Enum>
    bool Exists(const std::string& name) const {
        const std::optional<Enum> target = ParseEnum<Enum>(name);
        if (!target) {
            Log::Fault("{} leads to \"{}\", which is no page or window", Owner().Path(), name);
        }
        return target && HasScreen(*target);
    }

    OPTIONAL_FIELD(Object, Obj_Unavailable);
    PROPERTY(std::string, Res_LockedMark, "LockedMark");
    PROPERTY(std::string, _page);
    PROPERTY(std::string, _window);
};

REGISTER_COMPONENT(PageButton);

}  // namespace
}  // namespace ff
