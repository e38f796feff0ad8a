// The shop page: tabs of the shop table's groups over a grid of cells that scrolls sideways, the account's mileage
// and its box, and the weekday's summoning picture. The server decides every purchase.
#pragma once

#include <map>

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/store/ShopSlot.h"
#include "shop/store/ShopTabButton.h"

namespace ff {

struct S2C_ServerwDay;
struct S2C_MileageInfo;
struct S2C_GetMileageBox;
struct S2C_ShopItemBuyCount;
struct S2C_BuyItem;

class ShopUI : public Screen<ShopUI> {
public:
    void Show();
    void Hide();
    void OnToggleClick(int groupID);
    int GetShopBuyItemCount(int shopItemID) const;
    // What the mileage price check reads.
    int64_t Mileage() const { return _mileage; }
    const std::vector<Handle<ShopSlot>>& Slots() const { return _slots; }

    CALLBACK(ShowCashShop);
    CALLBACK(Send_C2S_GetMileageBox);
    CALLBACK(HideBuyEventPanel);
    CALLBACK(OnGetMileageBoxButtonClick);
    CALLBACK(OnGetMileageBoxItemListButtonClick);
    CALLBACK(OnOfwADClick);
    CALLBACK(OnPressTodayHero);
    CALLBACK(OnReleaseTodayHero);
    CALLBACK(OnPurchaseBonusClick);

    void Send_C2S_MileageInfo();
    void Send_C2S_ShopItemBuyCount();

private:
    void OnCreated() override;
    void OnStarted() override;
    void ShowBuyEvent();

    void Recv_S2C_ServerwDay(const S2C_ServerwDay& reply);
    void Recv_S2C_MileageInfo(const S2C_MileageInfo& reply);
    void Recv_S2C_GetMileageBox(const S2C_GetMileageBox& reply);
    void Recv_S2C_ShopItemBuyCount(const S2C_ShopItemBuyCount& reply);
    void BuyItemRecv(const S2C_BuyItem& reply);

    std::vector<Handle<ShopSlot>> _slots;
    // All 64 bits: a balance above two thousand million still buys.
    int64_t _mileage = 0;
    std::map<int32_t, int32_t> _shopBuyItemCount;

    FIELDS(ShopTabButton, _tabButtons);
    FIELD(DragCamera, _draggableCamera);
    FIELD(Object, _slotListPanel);
    FIELD(Object, _buyEventPanel);
    FIELD(Label, _buyEventLabel);
    FIELD(Sprite, _buyEventBG);
    // At the end of the band, which is as wide as its text.
    FIELD(Object, _buyEventClose);
    FIELD(Sprite, Sprite_RandomHeroRateUp);
    FIELD(Label, Label_MileagePoint);
    FIELD(Object, Obj_RubyEvent);
    FIELD(Object, Obj_TodayHero);
    FIELD(Object, _uiObj);
    FIELD(Label, _percentUpLabel);
    FIELD(Label, Label_MileageBoxOpen);
    FIELD(Label, Label_MileageBoxReward);
    FIELD(Label, Label_SaveMileageInfo);
    FIELD(Label, StaticLabe_PurchaseBonus);
    PROPERTY(std::string, Res_ShopSlot, "ShopSlot");
};

}  // namespace ff
