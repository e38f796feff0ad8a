// Another player's lobby, on two pages: that player's level, name, guild and the heroes of the selected deck on the
// lobby's stands; and that player's heroes in a windowed list, with the details of the one chosen. Everything comes
// from one reply; the pages send nothing of their own.
//
// A screen that offers a visit asks UserInfo for the reply, and hands it to Visit, then hides itself:
//
//     UserInfo::Instance->Send_C2S_OtherUserInfo([this](const S2C_OtherUserInfo& reply) {
//         OtherUserLobbyUI::Visit(reply);
//         Hide();
//     }, userUID);
#pragma once

#include "engine/scene/Screen.h"
#include "lobby/heroes/HeroSheet.h"
#include "lobby/visit/VisitRules.h"
#include "screens/cells/HeroListSlotUI.h"
#include "screens/items/ItemIconUI.h"
#include "screens/lists/RecycledHeroList.h"

namespace ff {

struct S2C_OtherUserInfo;

class OtherUserLobbyUI : public Screen<OtherUserLobbyUI> {
public:
    static constexpr int kHeroToggleGroup = 22;

    // Fills the pages and goes to the lobby page.
    static void Visit(const S2C_OtherUserInfo& reply);

    void SetInfo(const S2C_OtherUserInfo& reply);
    void ShowLobby();
    void ShowHeroInven();
    // Also takes the heroes off the stands. The data stays until the next SetInfo.
    void Hide();
    void SetActiveHeroObj(bool visible);

    CardInfoPtr GetCardInfo(int slot) const;
    ItemInfoPtr GetItemInfoFromUID(int64_t uid) const;
    void OnToggleHeroListSlot(HeroListSlotUI& slot);

    const std::vector<CardInfoPtr>& Heroes() const { return _heroList; }
    const CardInfoPtr& SelectedHero() const { return _selectHeroInfo; }

    CALLBACK(OnHeroInvenButtonClick);

private:
    void OnCreated() override;
    void StandHeroes();
    void ClearHeroes();
    void ShowDetails(const CardInfo& hero, const RowPtr<Hero>& row);

    FIELD(Object, Obj_Lobby);
    FIELD(Object, Obj_HeroInven);
    FIELD(Sprite, Sprite_PfHeroIcon);
    FIELD(Label, Label_Level);
    FIELD(Label, Label_Nickname);
    FIELD(HeroSheet, _sheet);
    FIELD(Object, Obj_Details);
    FIELD(Label, _label_Level);
    FIELD(Label, _label_Enchant);
    FIELD(Label, _label_Exp);
    FIELD(Sprite, _filledSprite_Exp);
    FIELD(Label, Label_AddDamage);
    FIELDS(ItemIconUI, _itemIconSlots);
    FIELD(RecycledHeroList, _list);

    int _level = 0;
    std::string _nickname;
    std::string guildName;
    int16_t _selectDeck = 0;
    int32_t _pfHeroTID = -1;
    CardDeckInfo _deckInfo{};
    std::vector<CardInfoPtr> _heroList;
    std::vector<ItemInfoPtr> _itemList;
    ManagerInfo _managerInfo{};
    std::array<Handle<Object>, ClientConst::kMaxPartyCharacter> _heroObj;
    CardInfoPtr _selectHeroInfo;
    bool _isShowHeroInven = false;
};

}  // namespace ff
