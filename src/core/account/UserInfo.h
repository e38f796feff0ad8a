// The player's account as the server last told it, with the countdowns that run between its messages.
// Screens read the fields in place; see AccountEvents for what they are told.
#pragma once

#include "engine/scene/Members.h"
#include "net/protocol/AccountRecords.h"

#include <functional>

namespace ff {

struct S2C_BuyEvent;
struct S2C_CheckVideoAdInterval;
struct S2C_CheckVideoAdRubyInterval;
struct S2C_ConnectionEventInfo;
struct S2C_GReward;
struct S2C_GetDayReward;
struct S2C_ManagerInfo;
struct S2C_MiningKeyInfo;
struct S2C_OFWUID;
struct S2C_OtherUserInfo;
struct S2C_SelectDeck;
struct S2C_ShowVideoAd;
struct S2C_ShowVideoAdRuby;
struct S2C_TowerKeyInfo;
struct S2C_UseAdvBuff;
struct S2C_UserInfo;

using Functor = std::function<void()>;

class UserInfo : public Single<UserInfo> {
public:
    // Called at most once, with the reply. It may outlive the screen that gave it, so capture a Handle.
    template <class Message>
    using Receiver = std::function<void(const Message&)>;

    // Tower and mining keys recharge only below this count.
    static constexpr int kFullKeyCount = 5;

    void C2S_UserInfo();
    // Sends nothing once today's reward is settled.
    void C2S_GetDayReward();
    CALLBACK(C2S_ShowVideoAD);
    CALLBACK(C2S_ShowVideoADRuby);

    // A receiver replaces one that still waits for the same reply. A request without one leaves it in place.
    void Send_C2S_SelectDeck(int16_t selectDeck, Functor receiver);
    void Send_C2S_TowerKeyInfo(Receiver<S2C_TowerKeyInfo> receiver = {});
    void Send_C2S_MiningKeyInfo(Receiver<S2C_MiningKeyInfo> receiver = {});
    void Send_C2S_OtherUserInfo(Receiver<S2C_OtherUserInfo> receiver, int64_t otherUserUID);
    void Send_C2S_OtherUserInfoFromNickname(Receiver<S2C_OtherUserInfo> receiver, std::string otherUserNickname);

    void OnUpdate() { _bUpdate = false; }
    void OnManagerInfoUpdate() { _bManagerInfoUpdate = false; }
    bool IsManagerStatMax() const;

    // Call these after writing the fields that they count.
    void UpdateAdvBuff();
    void UpdateLuminsBless();
    void UpdateConnectionEventStart();

    std::string _nickName;
    int16_t _selectDeck = 0;
    uint8_t _level = 0;
    int32_t _exp = 0;

    int64_t _gold = 0;
    int64_t _ruby = 0;
    int64_t _topaz = 0;
    int64_t _itemAwakeStone = 0;
    int64_t _soulStone = 0;

    // The two charge times are Unix seconds, 0 when full. Every other time here is seconds left.
    int32_t _pp = 0;
    int32_t _maxPP = 0;
    int64_t _nextChargePPTime = 0;
    int32_t _sp = 0;
    int32_t _maxSP = 0;
    int64_t _nextChargeSPTime = 0;

    int16_t _missionClearIndex = 0;  // The last adventure stage cleared.
    int16_t _towerClearIndex = 0;
    int32_t _towerKeyCount = 0;
    int64_t _towerKeyNextChargeTime = 0;
    int32_t _miningDungonkey = 0;
    int64_t _miningDungeonKeyNextChargeTime = 0;

    int64_t _dayRubyTime = 0;  // Until the advert that pays keys.
    int64_t _adRubyTime = 0;   // Until the advert that pays rubies.
    bool _gReward = false;     // The store review offer was taken.
    bool _buyEvent = true;     // False while a purchase event runs.

    int32_t _inviteCount = 0;
    uint8_t _daySendCount = 0;
    bool _answerWaitFrind = false;

    bool _isGetDayReward = false;
    int16_t _getDayRewardCount = 0;
    bool _isConnectionEvent = false;
    uint8_t _connectionRewardCount = 0;
    int32_t _connectionSec = 0;  // Counts up.

    int64_t _goldBuffEndTime = 0;
    int64_t _goldBuffTicket = 0;
    uint8_t _goldBuff_Ratio = 0;
    int64_t _expBuffEndTime = 0;
    int64_t _expBuffTicket = 0;
    uint8_t _expBuff_Ratio = 0;
    int64_t _luminsBlessTime = 0;

    ManagerInfo _managerInfo;

    // Set by the replies; the top bar and the commander page poll and clear them.
    bool _bUpdate = false;
    bool _bManagerInfoUpdate = false;

private:
    void OnCreated() override;
    void OnStarted() override;

    void Recv_S2C_UserInfo(const S2C_UserInfo& reply);
    void Recv_S2C_SelectDeck(const S2C_SelectDeck& reply);
    void Recv_S2C_CheckVideoAdInterval(const S2C_CheckVideoAdInterval& reply);
    void Recv_S2C_ShowVideoAd(const S2C_ShowVideoAd& reply);
    void Recv_S2C_CheckVideoAdRubyInterval(const S2C_CheckVideoAdRubyInterval& reply);
    void Recv_S2C_ShowVideoAdRuby(const S2C_ShowVideoAdRuby& reply);
    void Recv_S2C_ManagerInfo(const S2C_ManagerInfo& reply);
    void Recv_S2C_OFWUID(const S2C_OFWUID& reply);
    void Recv_S2C_GReward(const S2C_GReward& reply);
    void Recv_S2C_BuyEvent(const S2C_BuyEvent& reply);
    void Recv_S2C_GetDayReward(const S2C_GetDayReward& reply);
    void Recv_S2C_TowerKeyInfo(const S2C_TowerKeyInfo& reply);
    void Recv_S2C_MiningKeyInfo(const S2C_MiningKeyInfo& reply);
    void Recv_S2C_OtherUserInfo(const S2C_OtherUserInfo& reply);
    void Recv_S2C_ConnectionEventInfo(const S2C_ConnectionEventInfo& reply);
    void Recv_S2C_UseAdvBuff(const S2C_UseAdvBuff& reply);

    void RestartRoutine(std::string_view name, Routine routine);
    void RestartAdCountdowns();
    Routine UpdateTowerKey();
    Routine UpdateMiningKey();
    Routine UpdateConnectionSec();

    Functor _c2s_SelectDeckReceiver;
    Receiver<S2C_TowerKeyInfo> _towerKeyInfoSenderReceiver;
    Receiver<S2C_MiningKeyInfo> _miningDungeonKeyInfoSenderReceiver;
    Receiver<S2C_OtherUserInfo> _otherUserInfoReceiver;
};

}  // namespace ff
