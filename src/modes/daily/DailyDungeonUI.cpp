/*
 * Runs the page from the request for the keys to the start of the battle. Opening it sends a
 * request, and the reply turns the contents on and sets the day; the toggles then change the day
 * or the level. Each such change ends in UpdateInfo, which looks up the row, shares it through
 * StageSelection and redraws. A start goes through a question whose answer sends the row's ID, and
 * the server's reply either begins the battle or shows a refusal.
 */
#include "modes/daily/DailyDungeonUI.h"

#include "battle/manager/BattleManager.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/display/LinkObjects.h"
#include "core/inventory/CardInven.h"
#include "core/tables/HeroRows.h"
#include "core/tables/RewardRows.h"
#include "modes/ModeSignals.h"
#include "modes/Toggles.h"
#include "modes/ready/WaveSlots.h"
#include "net/Requests.h"
#include "net/protocol/messages/Battle.h"
#include "screens/battle/BattleChoices.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

using enum PresentItemType;

constexpr ResultText kStartRefusals[] = {
    {kDailyDungeonBattleStartResult_NotEnoughKey, "DailyDungeonUI_NoMorePlay_Message"},
    {kDailyDungeonBattleStartResult_NotEnoughRuby, "DailyDungeonUI_NotEnoughRuby_Message"},
    {kDailyDungeonBattleStartResult_Full_HeroInven, "DailyDungeonUI_BecauseFullOfHeroBox_Message"},
    {kDailyDungeonBattleStartResult_Full_ItemInven, "DailyDungeonUI_BecauseFullOfEquipmentBox_Message"},
    {kDailyDungeonBattleStartResult_NotMatchDay, "DailyDungeonUI_BecauseOtherDay_Message"},
};

// The rewards that show as an amount, and their words; {0} is the count.
constexpr std::pair<PresentItemType, std::string_view> kAmountRewards[] = {
    {ePresent_Topaz, "DailyDungeonUI_TOPAZ"},
    {ePresent_Gold, "DailyDungeonUI_Gold"},
};

// The rewards that show their own row's name.
constexpr PresentItemType kNamedRewards[] = {ePresent_RandomCard, ePresent_Item, ePresent_RandomItem};

constexpr int kDifficulties = static_cast<int>(DailyDungeonLevel::kMax_DungeonLevel);

}  // namespace

REGISTER_COMPONENT(DailyDungeonUI);

// Scans the table from the start on each call. UpdateInfo calls it once per difficulty for the
// tips and once more for the selection, so five times with four difficulties.
RowPtr<DailyDungeonData> DailyDungeonUI::GetData(int dayOfWeek, int level) {
    for (const RowPtr<DailyDungeonData>& row : Table<DailyDungeonData>::TableList()) {
        if (static_cast<int>(row->Day) == dayOfWeek && static_cast<int>(row->Level) == level) {
            return row;
        }
    }
    return nullptr;
}

void DailyDungeonUI::OnCreated() {
    Hide();
    JoinPage(LobbyPage::kDailyDungeonLobby, *this, {.show = [this] { Show(); }, .hide = [this] { Hide(); }});
    AddHandler(this, &DailyDungeonUI::Recv_S2C_DailyDungeonKeyInfo);
    AddHandler(this, &DailyDungeonUI::Recv_S2C_DailyDungeonBattleStart);
    // A start signalled from elsewhere passes the same checks and question as the page's own
    // button.
    Service<ModeSignals>().startDailyDungeon.Connect(*this, &DailyDungeonUI::OnStartButtonClick);
}

// The contents stay off until the key reply arrives, because Recv_S2C_DailyDungeonKeyInfo is what
// activates `_uiObj`.
void DailyDungeonUI::Show() {
    Screen::Show();
    SendQueued<C2S_DailyDungeonKeyInfo>();
}

void DailyDungeonUI::Hide() {
    Screen::Hide();
    // The key reply takes over the count and the day only while this object is inactive. If it
    // stayed on, the next opening would keep the old values.
    _uiObj->SetActive(false);
}

void DailyDungeonUI::Recv_S2C_DailyDungeonKeyInfo(const S2C_DailyDungeonKeyInfo& reply) {
    // While the page is open the count and the day stay as they are: the player may be browsing another day.
    if (!_uiObj->IsActiveInHierarchy()) {
        _dailyDungeonKeyCount = reply.keyCount;
        _dayofWeek = reply.dayofweek;
        _uiObj->SetActive(true);
        // The day comes from the server, so it is checked against the toggles before it is used as
        // an index: with seven toggles, 0 to 6 pass and 7 selects none.
        if (_dayofWeek < _daysToggle.size()) {
            _daysToggle[_dayofWeek]->SetValue(true);
        }
        _levelofDifficultyToggle[_currentSelectLevel]->SetValue(true);
    }
    UpdateInfo();
}

void DailyDungeonUI::UpdateInfo() {
    _label_DailyDungeonKeyCount->SetText(GameText("DailyDungeonKeyCount", _dailyDungeonKeyCount));
    // Stops at the shorter of the difficulties and the labels. A level without a row keeps the tip
    // it had.
    for (int level = 0; level < kDifficulties && level < std::ssize(_label_LevelOfdiffultyTip); ++level) {
        if (const RowPtr<DailyDungeonData> row = GetData(_dayofWeek, level)) {
            _label_LevelOfdiffultyTip[level]->SetText(row->Tip);
        }
    }
    // A null row is stored and shared too, replacing the previous choice, so that neither a start
    // nor the battle works on a row that is no longer selected.
    _selectDungeonData = GetData(_dayofWeek, _currentSelectLevel);
    Service<StageSelection>().SelectDailyDungeonData = _selectDungeonData;
    Label_DungeonName->SetText(_selectDungeonData ? _selectDungeonData->Name : "");
    if (!_selectDungeonData) {
        return;
    }
    const DailyDungeonData& row = *_selectDungeonData;
    ShowReward(row);
    _label_RewardHeroPeiceName->SetText(GameText("DailyDungeonUI_SoulStone", Thousands(row.HeroPieceCount)));
    ShowWave(_monsterSlot, row);
}

// A reward row that is missing, or of a kind that the page has no words for, leaves the reward as it was.
void DailyDungeonUI::ShowReward(const DailyDungeonData& row) {
    // The meaning of PresentCount depends on the reward's type: 500 is an amount for
    // ePresent_Gold, but for ePresent_Hero it is the ID of the hero row to look up. The named
    // kinds don't use it here.
    const RowPtr<PresentItemData> present = Table<PresentItemData>::GetProperty(row.PresentItemID);
    if (!present) {
        return;
    }
    const std::string& sharedAtlas = LinkObjects::Instance->ShareUIAtlas;
    for (const auto& [kind, key] : kAmountRewards) {
        if (present->Type == kind) {
            _sprite_RewardItem->SetSprite(sharedAtlas, present->Icon);
            _label_RewardItemName->SetText(GameText(key, Thousands(row.PresentCount)));
            return;
        }
    }
    if (std::ranges::find(kNamedRewards, present->Type) != std::end(kNamedRewards)) {
        _sprite_RewardItem->SetSprite(sharedAtlas, present->Icon);
        _label_RewardItemName->SetText(present->Name);
        return;
    }
    if (present->Type == ePresent_Hero) {
        // The count is the hero's row.
        if (const RowPtr<Hero> hero = Table<Hero>::GetProperty(row.PresentCount)) {
            _sprite_RewardItem->SetSprite(LinkObjects::Instance->CardIconAtlas, hero->Icon);
            _label_RewardItemName->SetText(GameText("DailyDungeonUI_RewardName", hero->Grade, hero->Title, hero->Name));
        }
    }
}

void DailyDungeonUI::OnDayofWeekToggleClick() {
    // The toggle's position serves as the day that GetData compares with the row's Day, so the
    // order of the toggles must follow that enum.
    _dayofWeek = static_cast<uint8_t>(FirstOn(_daysToggle));
    UpdateInfo();
}

void DailyDungeonUI::OnLevelofDifficultyClick() {
    // Here too the position is the value: the third toggle gives level 2. The choice outlives Hide
    // and is set again when the page reopens.
    _currentSelectLevel = FirstOn(_levelofDifficultyToggle);
    UpdateInfo();
}

void DailyDungeonUI::OnStartButtonClick() {
    // Without a row there is nothing to play, nor a price to name.
    if (!_selectDungeonData) {
        return;
    }
    if (CardInven::Instance->IsEmptySelectDeck()) {
        ShowGameText("DailyDungeonUI_SetTeam_Message");
        return;
    }
    // The count dates from the last reply that opened the page, so the server may still refuse for
    // want of a key. With 2 keys the question leads to Send_NoRubyPlay; with 0 it names the row's
    // NeedRuby and leads to Send_UseRubyPlay.
    const bool hasKey = _dailyDungeonKeyCount != 0;
    const std::string text =
        hasKey ? GameText("DailyDungeonUI_PlayStart_Message")
               : GameText("DailyDungeonUI_PlayUseRuby_Message", Thousands(_selectDungeonData->NeedRuby));
    // The handler is passed by its name as text, so renaming either method means changing the
    // string here as well.
    MessageBoxUI::Instance->PushMessageBox(text, &Owner(), hasKey ? "Send_NoRubyPlay" : "Send_UseRubyPlay",
                                           GameText("DailyDungeonUI_Start_Button"));
}

void DailyDungeonUI::Send_NoRubyPlay() {
    Send_Play(false);
}

void DailyDungeonUI::Send_UseRubyPlay() {
    Send_Play(true);
}

// Takes the row held when the player accepts, not one carried by the question. Sharing it again
// just before the request keeps the battle's row and the ID sent the same.
void DailyDungeonUI::Send_Play(bool useRuby) {
    if (_selectDungeonData) {
        Service<StageSelection>().SelectDailyDungeonData = _selectDungeonData;
        SendQueued<C2S_DailyDungeonBattleStart>(_selectDungeonData->ID, static_cast<uint8_t>(useRuby));
    }
}

void DailyDungeonUI::Recv_S2C_DailyDungeonBattleStart(const S2C_DailyDungeonBattleStart& reply) {
    // Success closes the page, so the next opening takes a fresh key count. After a refusal the
    // page stays open with its selection, and the player can choose again.
    if (reply.result == kDailyDungeonBattleStartResult_Success) {
        BattleManager::Instance->DailyDungeonBattleStart();
        Hide();
        return;
    }
    ShowResultText(kStartRefusals, reply.result);
}

// The page has no other way out than the top bar's, which also takes the bar back to the battle lobby.
void DailyDungeonUI::OnCloseButtonClick() {
    GoBack();
}

}  // namespace ff
