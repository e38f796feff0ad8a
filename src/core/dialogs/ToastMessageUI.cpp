/*
 * Shows two kinds of passing message. Guild boss toasts are created from templates, stacked in a
 * table and removed by a routine of their own, at most four at a time. The notice is a single
 * object that is reused, with one named routine to hide it. Toasts are timed in game seconds and
 * the notice in real seconds.
 */
#include "core/dialogs/ToastMessageUI.h"

#include "core/data/Table.h"
#include "core/tables/HeroRows.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"

namespace ff {
namespace {

constexpr size_t kMaxToasts = 4;
constexpr float kDamageToastSeconds = 2.0f;
constexpr float kDeadToastSeconds = 5.0f;
constexpr float kNoticeSeconds = 3.0f;
constexpr std::string_view kNoticeRoutine = "HideNotice";

}  // namespace

REGISTER_COMPONENT(ToastMessageUI);
REGISTER_COMPONENT(GuildBossAddDamageUI);

void ToastMessageUI::AddGuildBossDamageUI(std::string_view nickname, int pfHeroTID, int damage) {
    if (auto* toast = InstantiateAs<GuildBossAddDamageUI>(Res_GuildBossAddDamageUI, &Table_Slots->Owner())) {
        toast->SetInfo(nickname, pfHeroTID, damage);
        // Reached only if the template gave an object, so a failed creation takes no slot and
        // pushes no older toast out.
        Keep(toast->Owner(), kDamageToastSeconds);
    }
}

void ToastMessageUI::AddGuildBossDead() {
    if (Object* toast = Instantiate(Res_GuildBossDeadToastMessage, &Table_Slots->Owner())) {
        Keep(*toast, kDeadToastSeconds);
    }
}

void ToastMessageUI::RemoveSlot(Object* toast) {
    std::erase_if(_slots, [toast](const Handle<Object>& slot) { return slot.Get() == toast; });
}

void ToastMessageUI::Keep(Object& toast, float seconds) {
    // New toasts join at the back, so the front is the oldest: a fifth one removes the first. Its
    // handle may be empty by then, but the slot is erased either way.
    if (_slots.size() >= kMaxToasts) {
        if (Object* oldest = _slots.front()) {
            oldest->Destroy();
        }
        _slots.erase(_slots.begin());
    }
    _slots.emplace_back(&toast);
    Table_Slots->Reposition();
    // Started without a name, so that the countdowns of several toasts run side by side. The
    // routine gets a handle, not a reference, because the toast may be pushed out before its time.
    StartRoutine(Expire(Handle<Object>(&toast), seconds));
}

Routine ToastMessageUI::Expire(Handle<Object> toast, float seconds) {
    co_await GameSeconds(seconds);
    // One pushed out early is gone already. This one is hidden at once, so that the younger toasts close the gap
    // before it is gone.
    if (Object* expired = toast.Get()) {
        expired->SetActive(false);
        expired->Destroy();
        RemoveSlot(expired);
        Table_Slots->Reposition();
    }
}

void ToastMessageUI::ShowNotice(std::string_view text) {
    // Stops the countdown of the notice before. Otherwise a notice shown 2 seconds after another
    // would vanish after 1 second, when the first one's 3 seconds end.
    StopRoutine(kNoticeRoutine);
    Label_Notice->SetText(text);
    // Shown again, so that it pops up again.
    Obj_Notice->SetActive(false);
    Obj_Notice->SetActive(true);
    StartRoutine(kNoticeRoutine, HideNotice());
}

Routine ToastMessageUI::HideNotice() {
    co_await RealSeconds(kNoticeSeconds);
    Obj_Notice->SetActive(false);
}

void GuildBossAddDamageUI::SetInfo(std::string_view nickname, int pfHeroTID, int damage) {
    // An unknown hero leaves the template's icon in place; the name and the damage are written all
    // the same.
    if (const RowPtr<Hero> hero = Table<Hero>::GetProperty(pfHeroTID)) {
        Sprite_HeroIcon->SetSpriteName(hero->Icon);
    }
    Label_Nickname->SetText(nickname);
    Label_Damage->SetText(Thousands(damage));
}

}  // namespace ff
