// The details of one owned hero, who is also the target of every growth page.
#pragma once

#include "engine/scene/Screen.h"
#include "lobby/heroes/HeroRules.h"
#include "lobby/heroes/HeroSheet.h"
#include "screens/items/ItemIconUI.h"

namespace ff {

struct S2C_HeroLock;
struct S2C_HeroResolve;

class HeroInfoUI : public Screen<HeroInfoUI> {
public:
    // --- Showing (HeroInfoUI.cpp)

    // Goes to the page.
    void Show(CardInfoPtr info);
    // Comes back to the same hero.
    void ShowActive();
    void Hide();
    // Fills the page without changing to it. Without a row for the hero it stays empty.
    void SetInfo(CardInfoPtr info);
    const CardInfoPtr& HeroInfo() const { return _info; }
    // Writes the level limit, and tells whether it can be raised now.
    bool CheckHeroBeyond();

    // --- Buttons and replies (HeroInfoActions.cpp)

    CALLBACK(OnHeroBeyondButtonClick);
    CALLBACK(OnEnchantButtonClick);
    CALLBACK(OnCombinationButtonClick);
    CALLBACK(OnHeroUltimateEnchantButtonClick);
    CALLBACK(OnHeroEvolutionButtonClick);
    CALLBACK(OnHeroAwakeningButtonClick);
    CALLBACK(OnItemManageButtonClick);
    CALLBACK(OnSellHeroButtonClick);
    CALLBACK(OnResoveButtonClick);
    CALLBACK(OnSetTeamClick);
    CALLBACK(OnChangePositionButtonClick);
    CALLBACK(OnReleaseTeamClick);
    CALLBACK(OnHeroLockButtonClick);
    CALLBACK(Send_C2S_ReleaseDeck);
    CALLBACK(Send_C2S_HeroResove);

private:
    void OnCreated() override;
    void OnStarted() override;

    void ShowLevel();
    void ShowEquipment();
    void ShowButtons();
    void ShowLock();

    void Recv_ReleaseDeck();
    void Recv_S2C_HeroLock(const S2C_HeroLock& reply);
    void Recv_S2C_HeroResolve(const S2C_HeroResolve& reply);

    FIELD(HeroSheet, _sheet);
    FIELD(Object, _uiObj);
    FIELD(Label, _label_Level);
    FIELD(Label, _label_MaxLevel);
    FIELD(Label, _label_Enchant);
    FIELD(Label, _label_Exp);
    FIELD(Sprite, _filledSprite_Exp);
    FIELDS(ItemIconUI, _itemIconSlots);

    FIELD(LayoutTable, Table_Growth);
    FIELD(Object, _button_HeroBeyond);
    FIELD(Object, _button_Enchant);
    FIELD(Object, _button_HeroEvolution);
    FIELD(Object, _button_Combination);
    FIELD(Object, _button_HeroUltimateEnchant);
    FIELD(Object, Obj_HeroAwakeButton);
    FIELD(Object, _button_SellHero);
    FIELD(Object, _button_ResolveHero);
    FIELD(Object, _button_SetTeam);
    FIELD(Object, _button_RealeseTeam);
    FIELD(Object, Obj_ChangePositionButton);
    FIELD(Object, Obj_LockOn);
    FIELD(Object, Obj_LockOff);

    CardInfoPtr _info;
    RowPtr<Hero> _hero;
};

}  // namespace ff
