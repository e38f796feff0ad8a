// A list of any length seen through a few rows of slot objects (four unless the layout says more). When the camera
// passes a threshold, a row leaves at one end, another comes at the other, and the camera moves back by a row so that
// the view stands still. A list taller than about two rows needs a window of as many rows as it shows, plus three.
// The row that comes is made anew, unless `reuseSlots` is set: then the row that leaves is bound again in its place,
// which suits slots whose binding draws all of them.
//
//     <Include layout="RecycledHeroList" name="_list" columns="4" start="5340 -251"/>
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/DragCamera.h"
#include "engine/ui/LayoutTable.h"

namespace ff {

// How a list goes back to a remembered start. Near the end it steps back by `reach` div (entries left) rows.
struct RestoreRule {
    int columns;
    int reach;
};

constexpr RestoreRule kHeroListRestore{.columns = 5, .reach = 15};
constexpr RestoreRule kMaterialListRestore{.columns = 4, .reach = 16};

// The first entry of the window, which is also the start to remember from then on.
int RestoredStart(int savedStart, int count, RestoreRule rule);

class RecycledHeroList : public Component {
public:
    static constexpr int kWindowRows = 4;

    // All are kept until the next rebuild. The entries may change meanwhile; `bind` is only asked for one that exists.
    // `find`, which a list may leave out, gives the first entry whose slot takes the name, or -1. `namePrefix`, which
    // it may leave empty, starts every name that a slot takes for what it shows: a name with it that `find` does not
    // know is no entry of the list.
    struct Source {
        std::function<int()> count;
        std::function<void(Object& slot, int index)> bind;
        std::function<int(std::string_view slotName)> find;
        std::string namePrefix;
    };

    // Makes the window anew. From any start but 0 the camera stays where it is.
    void Rebuild(Source source, int start = 0);
    // Binds the window anew where it stands, after entries have come or gone; the camera stays. Nothing happens before
    // the first rebuild.
    void Refill();
    // Makes the window anew about the row of the entry whose slot takes the name, with that row at the top of the view
    // or as near it as the list's end lets it come. False, changing nothing, when no entry's slot takes the name.
    bool ShowNamed(std::string_view slotName);
    // Whether the list has been built, names its slots with the name's prefix, and has no entry whose slot takes it.
    bool LacksNamed(std::string_view slotName) const;

    // The same for a vector that outlives the list; `bind` takes the slot's component and the entry.
    template <class Slot, class Entry, class Bind>
    void Rebuild(const std::vector<Entry>& entries, Bind bind, int start = 0) {
        Rebuild({.count = [&entries] { return static_cast<int>(entries.size()); },
                 .bind = [&entries, bind](Object& slot, int index) { bind(*slot.Get<Slot>(), entries[index]); }},
                start);
    }

    // In display order: slot k shows entry StartSlot() + k.
    const std::deque<Handle<Object>>& Slots() const { return _slotList; }
    // The same for the slots that show an entry, as their components.
    template <class Slot>
    std::vector<Slot*> ShownSlots() const {
        std::vector<Slot*> shown;
        for (const Handle<Object>& slot : _slotList) {
            if (slot && slot->IsActiveSelf()) {
                shown.push_back(slot->Get<Slot>());
            }
        }
        return shown;
    }
    int StartSlot() const { return _curStartSlot; }
    // The entries that the window moves over, as the source counts them now; 0 before the first rebuild.
    int EntryCount() const { return _source.count ? _source.count() : 0; }
    DragCamera* GetCamera() const { return _draggableCamera; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;

    void FollowCamera();
    void StepDown();
    void StepUp();
    void Fill(int start);
    void Append(int most);
    void Retire(const Handle<Object>& slot);
    void DropRetired();
    Object& MakeSlot(int index);
    void MoveCamera(float distance);
    int LastSlot() const { return _curStartSlot + static_cast<int>(_slotList.size()); }

    FIELD(LayoutTable, _listTable);
    FIELD(DragCamera, _draggableCamera);
    PROPERTY(std::string, Res_HeroListSlot);
    PROPERTY(int, _slotLineCount, 5);
    PROPERTY(float, _slotHeight, 244.0f);
    PROPERTY(int, _windowRows, kWindowRows);
    PROPERTY(bool, _reuseSlots, false);

    Source _source;
    std::deque<Handle<Object>> _slotList;
    // Slots that have left the window during a step, for the rows that come to take.
    std::vector<Handle<Object>> _retired;
    int _listSize = 0;
    int _curStartSlot = 0;
    Vec3 _lastUpdateCameraPos{0.0f};
    bool isReposition = false;
};

}  // namespace ff
