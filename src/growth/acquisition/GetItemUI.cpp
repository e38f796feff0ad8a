#include "growth/acquisition/GetItemUI.h"

#include "core/data/Table.h"
#include "core/inventory/InventoryEvents.h"
#include "core/sound/SoundManager.h"
#include "core/util/CardLook.h"
#include "engine/text/Format.h"
#include "screens/items/ItemRules.h"
#include "screens/navigation/Navigation.h"
#include "shop/mail/PresentUI.h"

namespace ff {
namespace {

// All empty for an option that the item lacks.
struct OptionTexts {
    std::string name;
    std::string value;
    std::string range;
};

OptionTexts MainOptionOf(const ItemInfo& item, const ItemData& row) {
    const std::string name = MainOptionName(row.Type);
    return {name, FormatNumber(item.point), Format("{0} {1}~{2}", name, row.PointStart, row.PointEnd)};
}

OptionTexts SubOptionOf(const ItemInfo& item, const ItemData& row) {
    if (row.SubType == ItemSubType::eIST_None) {
        return {};
    }
    const std::string name = StringUtil::GetItemSubTypeString(row.SubType);
    const auto text = [&row](int value) { return SubOptionValue(row.SubType, value); };
    return {name, text(item.subPoint), Format("{0} {1}~{2}", name, text(row.SubPointStart), text(row.SubPointEnd))};
}

}  // namespace

REGISTER_COMPONENT(GetItemUI);

void GetItemUI::OnCreated() {
    JoinBackKey(BackKeyWindow::kGetItem, *this);
    Service<InventoryEvents>().itemAcquired.Connect(*this, &GetItemUI::Show);
}

void GetItemUI::Show(const ItemInfoPtr& info) {
    Screen::Show();
    const RowPtr<ItemData> row = Table<ItemData>::GetProperty(info->tableID);
    if (!row) {
        return;
    }
    _label_ItemName->SetText(row->Name);
    _stars->Show(row->Grade);
    _gradeBG->SetSpriteName(CardString::GetCardBG(row->Grade));
    _sprite_Icon->SetSpriteName(row->Icon);
    ShowOptions(*info, *row);
    SoundManager::Instance->PlaySound("Reward");
}

void GetItemUI::ShowOptions(const ItemInfo& item, const ItemData& row) {
    OptionTexts main;
    OptionTexts sub;
    if (HasMainOption(row.Type)) {
        main = MainOptionOf(item, row);
        sub = SubOptionOf(item, row);
    } else if (row.Type == ItemType::eIT_Accessory) {
        main = SubOptionOf(item, row);
    }
    _mainOption->SetActive(!main.name.empty());
    _staticLabel_MainOption->SetText(main.name);
    _label_MainOption->SetText(main.value);
    _subOption->SetActive(!sub.name.empty());
    _staticLabel_SubOption->SetText(sub.name);
    _label_SubOption->SetText(sub.value);
    MakeOptionObj->SetActive(HasMainOption(row.Type));
    Label_MainOptionRange->SetText(main.range);
    Label_SubOptionRange->SetText(sub.range);
    Table_OptionLabel->Reposition();
}

void GetItemUI::Hide() {
    HideOneMoreButton();
    Screen::Hide();
    PresentUI::RepositionIfShown();
}

void GetItemUI::OnOnreMoreButtonClick() {
    Hide();
    _oneMore->Buy();
}

}  // namespace ff
