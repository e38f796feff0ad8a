// Keeps a button disabled for as long as the screen that it leads to does not exist:
//
//     <Button click="OnShopButtonClick" component="PageButton" page="kShop"/>
//
// Attributes: page (a LobbyPage) or window (a BackKeyWindow). A hidden "Obj_Unavailable" below it is shown meanwhile.
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "lobby/pages/Navigation.h"

namespace ff {
namespace {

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
    PROPERTY(std::string, _page);
    PROPERTY(std::string, _window);
};

REGISTER_COMPONENT(PageButton);

}  // namespace
}  // namespace ff
