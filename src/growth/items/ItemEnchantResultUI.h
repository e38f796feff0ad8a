// Plays an item enchant: one request for each chosen material, the target's point gauge after each answer, and a
// summary of every material at the end, which a touch closes.
#pragma once

#include "core/inventory/EnchantInfo.h"
#include "engine/scene/Screen.h"
#include "engine/ui/LayoutTable.h"
#include "growth/EnchantSequence.h"
#include "screens/items/ItemIconUI.h"

namespace ff {

struct S2C_ItemEnchant;

// One material in the summary.
class ItemEnchantResultIconUI : public Component {
public:
    // The target's row says how the chance is counted.
    void SetInfo(const ItemEnchantResultInfo& attempt, const RowPtr<ItemData>& target);
    void SetEmpty();
    void SetEnchantSuccess(int curEnchant, int gold);
    void SetEnchantFail(int curEnchant, int enchnatPoint, int gold);
    void NoEnchantNotEnoughGold() { NotUsed("NotEnoughGold"); }
    void NoEnchantMaxEnchant() { NotUsed("HeroMaxEnchantComplete"); }
    // The target went missing before this material's turn: nothing can be said of why, only that it was kept.
    void NoEnchantTargetGone() { NotUsed(""); }

private:
    // An empty reason leaves its line out.
    void NotUsed(std::string_view reason);
    void ShowGold(int gold);
    void ShowRate(float rate);
    void ShowResult(bool shown);

    FIELD(ItemIconUI, _iconUI);
    // Its lines close up around the hidden ones.
    FIELD(LayoutTable, _enchantResult);
    FIELD(Label, _label_EnchantRate);
    FIELD(Label, _staticLabel_EnchantSuccess);
    FIELD(Label, _label_EnchantResult);
    FIELD(Label, _staticLabel_EnchantPoint);
    FIELD(Label, _label_EnchantPointResult);
    FIELD(Label, _label_EnchantGoldResult);
    int _enchantPoint = 0;
    bool _isAccessory = false;
};

class ItemEnchantResultUI : public Screen<ItemEnchantResultUI> {
public:
    static constexpr float kPlayAnimationTime = EnchantSequence::kPlayAnimationTime;

    void Show();
    void Hide() { Screen::Hide(); }
    CALLBACK(OnClose);

    const std::vector<ItemEnchantResultInfo>& Attempts() const { return _enchantInfoList; }

private:
    void OnCreated() override;
    void Update() override;
    void Recv_S2C_ItemEnchant_Recv(const S2C_ItemEnchant& reply);
    // Fills the summary of every material.
    void ShowResultUI();
    void SetEnchantItemIcon();
    void SetEnchantSrcItemIcon(size_t step);
    ItemInfoPtr Target() const;
    std::optional<EnchantSequence::Target> TargetState() const;

    FIELD(Object, _playUI);
    FIELD(Label, _label_CurrentEnchant);
    FIELD(Label, _label_CurEnchantPoint);
    FIELD(Sprite, _sprite_EnchantPointGage);
    FIELD(ItemIconUI, _playEnchantItemSlot);
    FIELD(ItemIconUI, _playEnchantSrcItemSlot);
    FIELD(Object, _resultUI);
    FIELD(ItemIconUI, _enchantItemSlot);
    FIELDS(ItemEnchantResultIconUI, _slots);
    FIELD(Label, _label_TotalUseGold);
    FIELD(Label, _label_PrevEnchant);
    FIELD(Label, _label_ChangeEnchant);
    FIELD(Label, _label_EnchantPoint);
    FIELD(Object, Obj_EnchantSuccess);
    FIELD(Object, Obj_EnchantFail);

    std::vector<ItemEnchantResultInfo> _enchantInfoList;
    EnchantSequence _sequence;
    int16_t DestItemSlotIdx = -1;
    int _startEnchant = 0;
};

}  // namespace ff
