/*
 * Keeps the player's account in step with the server: requests go out, and the reply handlers copy
 * the answer into fields, then restart countdowns, wake a waiting receiver or emit an account
 * event. An advert takes two rounds: the check reply puts a question to the player, the box's
 * callback sends the show request, and that request's reply lets the video start. A receiver is
 * stored until its reply comes and is then used once. Fields are written before receivers and
 * listeners are called, because those may read the account in place.
 */
#include "core/account/UserInfo.h"

#include "core/account/AccountEvents.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "core/platform/PlatformHelper.h"
#include "core/util/SystemUtil.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Advert.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Reward.h"
#include "net/protocol/messages/Shop.h"

namespace ff {
namespace {

// The advert that pays keys and the one that pays rubies differ only in these.
struct Advert {
    std::string_view waitKey;
    std::string_view questionKey;
    std::string_view rewardConstant;
    // The message box receives this as text together with the account's object, so it has to match
    // the name of a CALLBACK method in UserInfo. Renaming one means renaming the other.
    std::string_view showCallback;
    // A pointer to a member, so that the constant table can name a field whose current value is
    // read when a reply comes.
    int64_t UserInfo::*secondsLeft;
};

// Despite its name, _dayRubyTime is the wait for the advert that pays keys; _adRubyTime belongs to
// the ruby one.
constexpr Advert kKeyAdvert{"WaitVideoAdShow", "Question_ShowVideoAd", "VideoAdKeyCount", "C2S_ShowVideoAD",
                            &UserInfo::_dayRubyTime};
constexpr Advert kRubyAdvert{"WaitVideoAdRubyShow", "Question_ShowVideoAdRuby", "VideoAdRubyCount",
                             "C2S_ShowVideoADRuby", &UserInfo::_adRubyTime};

// Compared with the buffType of the server's reply, so these numbers are part of the protocol.
constexpr uint8_t kGoldBuff = 0;
constexpr uint8_t kExpBuff = 1;

// All four advert replies answer 0 for "go on" and 1 for "too soon".
bool MayWatch(const UserInfo& account, const Advert& advert, int result) {
    // A result of 1 tells the player how long is left. A result other than 0 or 1 also refuses the
    // advert, but without a message.
    if (result == 1) {
        ShowGameText(advert.waitKey, SystemUtil::GetSecondsToString(account.*advert.secondsLeft));
    }
    return result == 0;
}

void OfferAdvert(const UserInfo& account, const Advert& advert, int result) {
    if (MayWatch(account, advert, result)) {
        MessageBoxUI::Instance->PushMessageBox(GameText(advert.questionKey, GlobalValue(advert.rewardConstant)),
                                               &account.Owner(), advert.showCallback, GameText("str_OK"));
    }
}

void PlayAdvert(const UserInfo& account, const Advert& advert, int result) {
    // The same test as in the first round, since the server can still answer "too soon" after the
    // player has agreed.
    if (MayWatch(account, advert, result)) {
        Service<AccountEvents>().videoAdAllowed.Emit();
    }
}

template <class Receiver>
void KeepForReply(Receiver& waiting, Receiver receiver) {
    if (receiver) {
        waiting = std::move(receiver);
    }
}

// Cleared before the call, so that a receiver may ask again and leave a new one.
template <class Receiver, class... Args>
void CallOnce(Receiver& waiting, const Args&... arguments) {
    // Moving the receiver into a local also keeps it alive while it runs, even if it stores a
    // successor in the same member. With nobody waiting, nothing is called.
    if (const Receiver receiver = std::exchange(waiting, nullptr)) {
        Guarded("a reply's receiver", [&] { receiver(arguments...); });
    }
}

}  // namespace

REGISTER_COMPONENT(UserInfo);

void UserInfo::OnCreated() {
    Owner().KeepAcrossScenes();
}

void UserInfo::OnStarted() {
    AddHandler(this, &UserInfo::Recv_S2C_UserInfo);
    AddHandler(this, &UserInfo::Recv_S2C_SelectDeck);
    AddHandler(this, &UserInfo::Recv_S2C_CheckVideoAdInterval);
    AddHandler(this, &UserInfo::Recv_S2C_ShowVideoAd);
    AddHandler(this, &UserInfo::Recv_S2C_CheckVideoAdRubyInterval);
    AddHandler(this, &UserInfo::Recv_S2C_ShowVideoAdRuby);
    AddHandler(this, &UserInfo::Recv_S2C_ManagerInfo);
    AddHandler(this, &UserInfo::Recv_S2C_OFWUID);
    AddHandler(this, &UserInfo::Recv_S2C_GReward);
    AddHandler(this, &UserInfo::Recv_S2C_BuyEvent);
    AddHandler(this, &UserInfo::Recv_S2C_GetDayReward);
    AddHandler(this, &UserInfo::Recv_S2C_TowerKeyInfo);
    AddHandler(this, &UserInfo::Recv_S2C_MiningKeyInfo);
    AddHandler(this, &UserInfo::Recv_S2C_OtherUserInfo);
    AddHandler(this, &UserInfo::Recv_S2C_ConnectionEventInfo);
    AddHandler(this, &UserInfo::Recv_S2C_UseAdvBuff);
}

bool UserInfo::IsManagerStatMax() const {
    // The cap rises by one with each level: at level 10 the three stats must each stand at exactly
    // 10 plus the base maximum.
    const int limit = _managerInfo.level + ManagerInfoEnum::eManagerBaseMaxPoint;
    return _managerInfo.attackPoint == limit && _managerInfo.defencePoint == limit && _managerInfo.hp == limit;
}

// --- Requests

void UserInfo::C2S_UserInfo() {
    // The ff:: is needed because inside the class the plain name finds this method and not the
    // message type. The same holds for C2S_GetDayReward.
    Send<ff::C2S_UserInfo>();
}

void UserInfo::C2S_GetDayReward() {
    if (!_isGetDayReward) {
        SendQueued<ff::C2S_GetDayReward>();
    }
}

void UserInfo::C2S_ShowVideoAD() {
    SendQueued<C2S_ShowVideoAd>();
}

void UserInfo::C2S_ShowVideoADRuby() {
    SendQueued<C2S_ShowVideoAdRuby>();
}

void UserInfo::Send_C2S_SelectDeck(int16_t selectDeck, Functor receiver) {
    // Stored before the request is queued, so the receiver is in place whenever the reply arrives.
    KeepForReply(_c2s_SelectDeckReceiver, std::move(receiver));
    SendQueued<C2S_SelectDeck>(selectDeck);
}

void UserInfo::Send_C2S_TowerKeyInfo(Receiver<S2C_TowerKeyInfo> receiver) {
    KeepForReply(_towerKeyInfoSenderReceiver, std::move(receiver));
    SendQueued<C2S_TowerkeyInfo>();
}

void UserInfo::Send_C2S_MiningKeyInfo(Receiver<S2C_MiningKeyInfo> receiver) {
    KeepForReply(_miningDungeonKeyInfoSenderReceiver, std::move(receiver));
    SendQueued<C2S_MiningKeyInfo>();
}

void UserInfo::Send_C2S_OtherUserInfo(Receiver<S2C_OtherUserInfo> receiver, int64_t otherUserUID) {
    KeepForReply(_otherUserInfoReceiver, std::move(receiver));
    SendQueued<C2S_OtherUserInfo>(otherUserUID);
}

void UserInfo::Send_C2S_OtherUserInfoFromNickname(Receiver<S2C_OtherUserInfo> receiver, std::string otherUserNickname) {
    // Shares its receiver with the lookup by UID, as S2C_OtherUserInfo answers both; the latest
    // receiver given is the one that waits.
    KeepForReply(_otherUserInfoReceiver, std::move(receiver));
    SendQueued<C2S_OtherUserInfoFromNickname>(otherUserNickname);
}

// --- Replies

void UserInfo::Recv_S2C_UserInfo(const S2C_UserInfo& reply) {
    const ServerUserInfo& info = reply.userInfo;
    _nickName = info._nickName;
    _selectDeck = info._selectDeck;
    _gold = info._gold;
    _ruby = info._ruby;
    _topaz = info._topaz;
    _level = info._level;
    _exp = info._exp;
    _pp = info._pp;
    _maxPP = info._maxPP;
    _nextChargePPTime = info._chargePPTime;
    _sp = info._sp;
    _maxSP = info._maxSP;
    _nextChargeSPTime = info._chargeSPTime;

    // A wait that is already over may come as a negative number: -30 is stored as 0. Both fields
    // must be set before the countdowns restart.
    _dayRubyTime = std::max<int64_t>(info._dayRubyTime, 0);
    _adRubyTime = std::max<int64_t>(info._adRubyTime, 0);
    RestartAdCountdowns();

    _missionClearIndex = info._missionClearIndex;
    _towerClearIndex = info._towerClearIndex;
    _inviteCount = info._inviteCount;
    _daySendCount = info._dayDravoGameFriendPresetCount;
    _itemAwakeStone = info._itemAwakeStone;
    _soulStone = info._soulStone;
    _bUpdate = true;
    _gReward = info._gReward != 0;
}

void UserInfo::Recv_S2C_SelectDeck(const S2C_SelectDeck& reply) {
    _selectDeck = reply.index;
    CardInven::Instance->_bDeckInfoUpdate = true;
    // Comes last, so that the receiver finds the new deck index and the raised flag.
    CallOnce(_c2s_SelectDeckReceiver);
}

void UserInfo::Recv_S2C_CheckVideoAdInterval(const S2C_CheckVideoAdInterval& reply) {
    OfferAdvert(*this, kKeyAdvert, reply.result);
}

void UserInfo::Recv_S2C_ShowVideoAd(const S2C_ShowVideoAd& reply) {
    PlayAdvert(*this, kKeyAdvert, reply.result);
}

void UserInfo::Recv_S2C_CheckVideoAdRubyInterval(const S2C_CheckVideoAdRubyInterval& reply) {
    OfferAdvert(*this, kRubyAdvert, reply.result);
}

void UserInfo::Recv_S2C_ShowVideoAdRuby(const S2C_ShowVideoAdRuby& reply) {
    PlayAdvert(*this, kRubyAdvert, reply.result);
}

void UserInfo::Recv_S2C_ManagerInfo(const S2C_ManagerInfo& reply) {
    // Filled by position, so the order of level, attack, defence and hp must match the members of
    // ManagerInfo.
    _managerInfo = {reply.level, reply.attackPoint, reply.defencePoint, reply.hp};
    _bManagerInfoUpdate = true;
}

void UserInfo::Recv_S2C_OFWUID(const S2C_OFWUID& reply) {
    PlatformHelper::Instance->ADServerID = reply.ofwUID;
    PlatformHelper::Instance->SetOfwUID(reply.ofwUID);
}

void UserInfo::Recv_S2C_GReward(const S2C_GReward&) {
    ShowGameText("GetReawrdReview");
}

void UserInfo::Recv_S2C_BuyEvent(const S2C_BuyEvent&) {
    _buyEvent = false;
}

void UserInfo::Recv_S2C_GetDayReward(const S2C_GetDayReward& reply) {
    const AccountEvents& events = Service<AccountEvents>();
    // Stored ahead of both signals, so a listener that reads the field gets the new count.
    _getDayRewardCount = reply.dayRewardCount;
    if (reply.isGet) {
        events.dayRewardGranted.Emit(_getDayRewardCount);
    } else {
        // A reply that grants nothing stops C2S_GetDayReward from sending again. The reply that
        // does grant the reward leaves the flag as it is.
        _isGetDayReward = true;
    }
    events.dayRewardAnswered.Emit();
}

void UserInfo::Recv_S2C_TowerKeyInfo(const S2C_TowerKeyInfo& reply) {
    _towerKeyCount = reply.towerKeyCount;
    _towerKeyNextChargeTime = reply.nextChargeTime;
    // The count and the charge time are already written, so the receiver and the restarted
    // countdown both see the new values. Mining keys follow the same order.
    CallOnce(_towerKeyInfoSenderReceiver, reply);
    RestartRoutine("UpdateTowerKey", UpdateTowerKey());
}

void UserInfo::Recv_S2C_MiningKeyInfo(const S2C_MiningKeyInfo& reply) {
    _miningDungonkey = reply.count;
    _miningDungeonKeyNextChargeTime = reply.nextChargeTime;
    CallOnce(_miningDungeonKeyInfoSenderReceiver, reply);
    RestartRoutine("UpdateMiningKey", UpdateMiningKey());
}

void UserInfo::Recv_S2C_OtherUserInfo(const S2C_OtherUserInfo& reply) {
    // Another player's data is not kept here; with no receiver waiting, the reply is dropped.
    CallOnce(_otherUserInfoReceiver, reply);
}

void UserInfo::Recv_S2C_ConnectionEventInfo(const S2C_ConnectionEventInfo& reply) {
    _isConnectionEvent = reply._connectionEvent;
    _connectionRewardCount = reply._connectionRewardCount;
    _connectionSec = reply._connectionSec;
    // Follows the three fields because it starts the count from them.
    UpdateConnectionEventStart();
}

void UserInfo::Recv_S2C_UseAdvBuff(const S2C_UseAdvBuff& reply) {
    constexpr ResultText kResults[] = {{0, "kUseAdvBuffResult_Success"}, {1, "kUseAdvBuffResult_NotEnoughBuff"}};
    ShowResultText(kResults, reply.result);
    // A refused buff leaves the end times and tickets untouched.
    if (reply.result != 0) {
        return;
    }
    if (reply.buffType == kGoldBuff) {
        _goldBuffEndTime = reply.buffEndTime;
        _goldBuffTicket = reply.buffTicket;
    } else if (reply.buffType == kExpBuff) {
        _expBuffEndTime = reply.buffEndTime;
        _expBuffTicket = reply.buffTicket;
    }
    // Runs after the new end time is in place. A buffType that is neither gold nor experience
    // changes no field but still gets here.
    UpdateAdvBuff();
}

}  // namespace ff
