// The seconds that UserInfo counts between the server's messages. Each routine lives no longer than the account, so
// it may keep references to the account's fields and to the services.
#include "core/account/AccountEvents.h"
#include "core/account/UserInfo.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

constexpr float kBuffPollSeconds = 0.3f;

// Ends when the time is up, or early when the keys are full.
Routine CountDownToKey(const int32_t& keys, int64_t& seconds, const Signal<>& changed) {
    if (keys < UserInfo::kFullKeyCount && seconds <= 0) {
        // The key is overdue. Asking again at once would flood the server until it grants it.
        seconds = 0;
        changed.Emit();
        co_await GameSeconds(1.0f);
        co_return;
    }
    while (keys < UserInfo::kFullKeyCount) {
        --seconds;
        changed.Emit();
        if (seconds <= 0) {
            co_return;
        }
        co_await GameSeconds(1.0f);
    }
}

Routine CountDownAdDelay(int64_t& seconds, const Signal<>& changed) {
    changed.Emit();
    while (seconds > 0) {
        co_await GameSeconds(1.0f);
        --seconds;
        changed.Emit();
    }
    changed.Emit();
}

// Steps in real time, so that battle speed does not use a buff up sooner.
Routine CountDownBuff(int64_t& seconds, const Signal<>& changed) {
    changed.Emit();
    double stepTime = Time::RealNow();
    while (seconds > 0) {
        co_await GameSeconds(kBuffPollSeconds);
        if (Time::RealNow() - stepTime >= 1.0) {
            stepTime = Time::RealNow();
            --seconds;
            changed.Emit();
        }
    }
    changed.Emit();
}

}  // namespace

void UserInfo::RestartRoutine(std::string_view name, Routine routine) {
    StopRoutine(name);
    StartRoutine(name, std::move(routine));
}

void UserInfo::RestartAdCountdowns() {
    const AccountEvents& events = Service<AccountEvents>();
    RestartRoutine("UpdateDayRubyChargeTime", CountDownAdDelay(_dayRubyTime, events.keyAdDelayChanged));
    RestartRoutine("UpdateAdRubyChargeTime", CountDownAdDelay(_adRubyTime, events.rubyAdDelayChanged));
}

void UserInfo::UpdateAdvBuff() {
    const AccountEvents& events = Service<AccountEvents>();
    StopRoutine("UpdateGoldBuffEndTime");
    StopRoutine("UpdateExpBuffEndTime");
    if (_goldBuffEndTime > 0) {
        StartRoutine("UpdateGoldBuffEndTime", CountDownBuff(_goldBuffEndTime, events.goldBuffChanged));
    }
    if (_expBuffEndTime > 0) {
        StartRoutine("UpdateExpBuffEndTime", CountDownBuff(_expBuffEndTime, events.expBuffChanged));
    }
    events.goldBuffChanged.Emit();
    events.expBuffChanged.Emit();
}

void UserInfo::UpdateLuminsBless() {
    const Signal<>& changed = Service<AccountEvents>().blessingChanged;
    if (_luminsBlessTime > 0) {
        RestartRoutine("UpdateLuminsBlessTime", CountDownBuff(_luminsBlessTime, changed));
    }
    changed.Emit();
}

void UserInfo::UpdateConnectionEventStart() {
    RestartRoutine("UpdateConnectionSec", UpdateConnectionSec());
}

Routine UserInfo::UpdateTowerKey() {
    co_await CountDownToKey(_towerKeyCount, _towerKeyNextChargeTime, Service<AccountEvents>().towerKeyChanged);
    if (_towerKeyCount < kFullKeyCount) {
        Send_C2S_TowerKeyInfo();
    }
}

Routine UserInfo::UpdateMiningKey() {
    const Signal<>& changed = Service<AccountEvents>().miningKeyChanged;
    co_await CountDownToKey(_miningDungonkey, _miningDungeonKeyNextChargeTime, changed);
    if (_miningDungonkey < kFullKeyCount) {
        Send_C2S_MiningKeyInfo();
    } else {
        changed.Emit();
    }
}

Routine UserInfo::UpdateConnectionSec() {
    while (true) {
        Service<AccountEvents>().connectionTimeChanged.Emit();
        co_await GameSeconds(1.0f);
        _connectionSec += _connectionSec < INT32_MAX;
    }
}

}  // namespace ff
