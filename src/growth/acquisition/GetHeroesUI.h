// Deals several new heroes as face-down cards. It can be closed only once all are turned over.
#pragma once

#include "engine/scene/Screen.h"
#include "screens/cells/HeroPortrait.h"

namespace ff {

class GetHeroesCardUI : public Component {
public:
    // Lays the card face down. Without such a hero there is no card.
    void SetHeroInfo(int tableID);
    // No card, and so nothing to wait for.
    void Clear();
    bool IsOpen() const { return isOpen; }

    // The back follows the finger, and comes off when it is let go.
    CALLBACK(OnPressEvent);
    CALLBACK(OnReleaseEvent);

private:
    void Update() override;
    void SetOpen(bool open);

    FIELD(HeroPortrait, _portrait);
    FIELD(Object, _backs);
    FIELD(Object, _lowCardObj);
    FIELD(Object, _highCardObj);
    // The flourish of a card that has just been turned.
    FIELD(Object, _sparkle);
    bool isDrag = false;
    bool isOpen = false;
};

class GetHeroesUI : public Screen<GetHeroesUI> {
public:
    // Shows as many as there are cells.
    void Show(const std::vector<int32_t>& heroTableIDs);
    void CheckAllOpen();

    CALLBACK(OnAllOpenButtonClick);
    CALLBACK(OnCloseButtonClick);

private:
    void OnCreated() override;

    FIELD(LayoutTable, _cardTable);
    FIELDS(GetHeroesCardUI, _slots);
    FIELD(Object, _button_AllOpen);
    FIELD(Object, _button_Close);
};

}  // namespace ff
