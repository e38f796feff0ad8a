// A package of the shop: a picture of what it holds, its price and whether the account owns it, in one of three
// layouts: a single package, a growth package with its level rewards, or a group of packages side by side. Nothing
// is bought here; the server says what is owned.
#pragma once

#include "core/tables/ShopRows.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/packages/GrowthPackageRewardSlot.h"

namespace ff {

struct S2C_MonthlyPackageInfo;
struct S2C_GrowthPackageInfo;
struct S2C_CheckPackageBuy;
struct S2C_GetGrowthPackageReward;

class PackagePopupUI : public Screen<PackagePopupUI> {
public:
    enum class PackagePopupType { kNone, kSingle, kGorwth, kTriple, kTriple_NoneAuto };

    void Show(const RowPtr<ShopItemData>& shopItemData);
    void Hide();
    CALLBACK(OnCloseButtonClick);

    const std::vector<RowPtr<ShopItemData>>& ItemList() const { return _itemList; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void ShowBackground(const ShopItemData& row);
    // What the package is called and what it holds, over its picture. A group's members each say so over their
    // own price.
    void ShowWords(const ShopItemData& row);
    void ShowTriple(const ShopItemData& row);
    void ShowSingle(const ShopItemData& row);
    void ShowGrowth(const ShopItemData& row);
    void FillGrowthPlaces(const ShopPackageData& package, bool owned, int growthInfo);
    // A package row; none closes the pop-up.
    RowPtr<ShopPackageData> PackageOrClose(int packageID);
    RowPtr<ShopPackageData> PackageOfFirstItem();
    // The price and a mark of not yet owned, and the row's package.
    RowPtr<ShopPackageData> ShowPrice(const ShopItemData& row, Label& price, Object& ownedMark);
    // While hidden, a reply settles the package that the lobby's walk asked about.
    void SettleWalk(bool owned);

    void Recv_S2C_MonthlyPackageInfo(const S2C_MonthlyPackageInfo& reply);
    void Recv_S2C_GrowthPackageInfo(const S2C_GrowthPackageInfo& reply);
    void Recv_S2C_CheckPackageBuy(const S2C_CheckPackageBuy& reply);
    void Recv_S2C_GetGrowthPackageReward(const S2C_GetGrowthPackageReward& reply);

    std::vector<RowPtr<ShopItemData>> _itemList;
    PackagePopupType _showPopupType = PackagePopupType::kNone;

    FIELD(Object, _uiObj);
    FIELD(Sprite, Sprite_BG);
    FIELD(Label, Label_PackageName);
    FIELD(Label, Label_PackageInfo);
    FIELDS(Object, Obj_Type);
    FIELD(Label, Label_SiglePrice);
    FIELD(Object, Obj_SigleBuyComplete);
    FIELD(Label, Label_GrowthPrice);
    FIELD(Object, Obj_GrowthBuyComplete);
    FIELDS(GrowthPackageRewardSlot, _growthPackageSlots);
    FIELDS(Label, Label_TriplePrice);
    FIELDS(Label, Label_TripleName);
    FIELDS(Label, Label_TripleInfo);
    FIELDS(Object, Obj_TripleBuyComplete);
    FIELDS(Label, staticLabel_BuyComplete);
};

}  // namespace ff
