// The balances, the energy cap, and the premium status that raises it.

#include <cstdint>

#include "core/events/event_dispatcher.h"
#include "core/sound/sound_manager.h"
#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/data_signals.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "engine/base/log.h"
#include "platform/clock.h"

namespace qm::PlayerPrefsManager {
namespace {

// Keeps the balances, the energy cap and premium status over private stored keys, which the public
// keys wrap with their own readers and setters. AddMoney refuses what a balance cannot cover, then
// adds through the public key, whose setter stores the value and tells listeners. Premium, bonus
// and energy are tied together: premium raises the recharge bonus, maxEnergy adds that bonus to
// the base, and SetEnergy measures the refill against the result. Reading can also write, since
// the first read of energy fills it and a read of premium may end it.
constexpr IntKey kGold{"player_gold", 0, kCount};
constexpr IntKey kDiamond{"player_diamond", 0, kCount};
constexpr IntKey kSocks{"player_xmas_event_cur", 0, kCount};
constexpr IntKey kEnergy{"energy", 0, kCount};
constexpr IntKey kEnergyRecharge{"player_energy_recharge", 0, kCount, EventID::OnPlayerEnergyChanged};
constexpr BoolKey kPremium{"is_premium"};
// Keeps the very first change, the starting gold, from making a sound or planning a reminder.
constexpr IntKey kHasHadMoney{"FIRST RUN"};

constexpr int kPremiumEnergyBonus = 30;
constexpr int kReminderHour = 15;
constexpr int kReminderMinute = 30;

void Play(SoundType sound) {
    if (SoundManager::instance) SoundManager::instance->PlayDefaultSound(sound);
}

// Stores before it announces, so a listener that reads the balance back finds the new value.
void SetBalance(const IntKey& key, GameCurrency balance, EventID changed) {
    key.Set(balance.value);
    DataSignals::Instance().balanceChanged.Emit(balance);
    PostEvent(changed);
}

void SetGold(int value) {
    SetBalance(kGold, {GameCurrencyType::Gold, value}, EventID::OnPlayerGoldChanged);
    if (kHasHadMoney() != 0) CheckNotiUpgrade();
}

void SetDiamond(int value) {
    SetBalance(kDiamond, {GameCurrencyType::Diamond, value}, EventID::OnPlayerDiamondChanged);
}

void SetSocks(int value) {
    SetBalance(kSocks, {GameCurrencyType::Sock, value}, EventID::OnChangeEventPoint);
}

// A missing key means a new player, so the first read stores a full count and starts the refill
// clock. Later reads return what is stored.
int Energy() {
    if (!kEnergy.Exists()) {
        kEnergy.Set(maxEnergy());
        lastEnergyTime.SetToNow();
    }
    return kEnergy();
}

void SetEnergy(int value) {
    const int cap = maxEnergy();
    // Must run before the new value is stored, because Energy() has to give the old one. With a
    // cap of 60, spending from 80 to 70 leaves the stamp alone, while 80 to 59 or any gain
    // restarts it.
    if (value > Energy() || value < cap) lastEnergyTime.SetToNow();
    if (value < cap) {
        // At 300 seconds a point, 55 of 60 gives 1500 seconds. The cast keeps the subtraction and
        // the product out of int arithmetic.
        const double secondsToFull =
            DataManager::Instance().energyDeltaSec * (static_cast<double>(cap) - value);
        DataSignals::Instance().notificationCancelled.Emit(NotificationType::FullEnergy);
        DataSignals::Instance().notificationScheduled.Emit(NotificationType::FullEnergy, secondsToFull);
    }
    kEnergy.Set(value);
    PostEvent(EventID::OnPlayerEnergyChanged);
}

// The flag goes first, because whoever hears of the lower cap may ask for it.
void EndPremium() {
    kPremium.Set(false);
    playerEnergyRecharge.Add(-kPremiumEnergyBonus);
}

// Lapsing happens here, on reading: once more than premiumDeltaSec has passed since the purchase
// stamp, the flag and the bonus are both taken back before the answer is given.
bool IsPremium() {
    if (kPremium() && lastBuyPremiumTime.SecondsSince() > DataManager::Instance().premiumDeltaSec)
        EndPremium();
    return kPremium();
}

void SetPremium(bool premium) {
    // An unchanged state only rewrites the flag, so setting premium twice adds the bonus once.
    // Asking through IsPremium first also settles a lapsed period: its 30 points are removed
    // before a new purchase adds them again.
    if (IsPremium() == premium) return kPremium.Set(premium);
    if (premium) {
        // The flag goes last: the period is not stamped yet, so asking for it now would end it.
        playerEnergyRecharge.Add(kPremiumEnergyBonus);
        kPremium.Set(true);
    } else if (premiumRenew()) {
        // With renewal on, switching premium off starts a new period instead; flag and bonus stay
        // as they are.
        lastBuyPremiumTime.SetToNow();
    } else {
        EndPremium();
    }
}

bool CanAffordNextLevel() {
    const auto& planes = DataManager::Instance().playerPlanes;
    const int plane = selectedAirplane();
    // Guards the indexing below against a selection outside the database's list, including an
    // empty list.
    if (plane < 0 || plane >= Count(planes)) return false;
    const std::vector<PlaneLevel>& levels = planes[plane]->levels;
    const int next = playerPlaneDataList().at(plane).currentLevel + 1;
    // At the top level there is no next entry: with 10 levels, index 9 gives 10, and the test
    // stops before the price is looked up.
    return next < Count(levels) && gold() > levels.at(next).price.value;
}

// The kinds whose balance AddMoney keeps; it ignores the others.
bool HoldsBalance(GameCurrencyType type) {
    // Keep this list in step with the switches in AddMoney and GetMoneyWithType. A kind missing
    // here skips the refusal and could be asked to go below zero.
    switch (type) {
        case GameCurrencyType::Gold:
        case GameCurrencyType::Diamond:
        case GameCurrencyType::PurpleMedal:
        case GameCurrencyType::OrangeMedal:
        case GameCurrencyType::RedMedal:
        case GameCurrencyType::Energy:
        case GameCurrencyType::Sock: return true;
        default: return false;
    }
}

// Takes the time to tomorrow's 15:30 and drops a day while the hour is before 15. At 10:00 that is
// 29.5 hours less 24, so 5.5 hours; from 15:00 on the reminder waits for the next day.
double SecondsToReminder() {
    const double now = Clock::LocalNow();
    const double toTomorrows = DeltaSecondToNextDayinTime(now, kReminderHour, kReminderMinute);
    return JavaTimeStampToDateTime(now).hour < kReminderHour ? toTomorrows - kSecondsPerDay : toTomorrows;
}

}  // namespace

constexpr RuledKey<int> gold{kGold, [] { return kGold(); }, SetGold};
constexpr RuledKey<int> diamond{kDiamond, [] { return kDiamond(); }, SetDiamond};
constexpr RuledKey<int> sockPoint{kSocks, [] { return kSocks(); }, SetSocks};
constexpr RuledKey<int> energy{kEnergy, Energy, SetEnergy};
// The floor absorbs a removal larger than the bonus: taking 30 from 20 stores 0, not -10.
constexpr RuledKey<int> playerEnergyRecharge{kEnergyRecharge, [] { return kEnergyRecharge(); },
                                             [](int bonus) { kEnergyRecharge.Set(std::max(bonus, 0)); }};
constexpr RuledKey<bool> isPremium{kPremium, IsPremium, SetPremium};

// The sign belongs in multiply, with value positive. False means the balance was too small and
// nothing changed; a kind without a balance still returns true.
bool AddMoney(GameCurrencyType type, int value, int multiply) {
    const int amount = SaturatingMultiply(value, multiply);
    // Taking exactly the whole balance is allowed: 100 from 100 leaves 0, while 101 is refused.
    if (amount < 0 && HoldsBalance(type) && int64_t{GetMoneyWithType(type)} + amount < 0) {
        // Negated in 64 bits because the lowest int has no positive int counterpart.
        Log::Warning("Refused to take {} {} from a balance of {}", -int64_t{amount}, ToString(type),
                     GetMoneyWithType(type));
        return false;
    }
    const bool isGain = multiply >= 1;
    // Read before the switch, since the flag is set at the end of this call.
    const bool isFirstChange = kHasHadMoney() == 0;
    switch (type) {
        case GameCurrencyType::Gold:
            gold.Add(amount);
            // Counts the plain value, so taking 500 adds 500 to SpentGold although amount is -500.
            AddIntValue(isGain ? "GotGold" : "SpentGold", value);
            if (!isGain) AddIntValue(DailyQuestCounter::DailySpentGold, value);
            // Records the balance after the change, not the amount: 300 plus 200 stores 500.
            SetIntValue(SecondRuleKey(SpecialPackCounter::GotGold), gold());
            if (isGain && !isFirstChange) Play(SoundType::MultiCoin);
            break;
        case GameCurrencyType::Diamond:
            diamond.Add(amount);
            SetIntValue(SecondRuleKey(SpecialPackCounter::GotDiamond), diamond());
            if (isGain) Play(SoundType::MultiDiamon);
            break;
        case GameCurrencyType::Energy:
            energy.Add(amount);
            SetIntValue(SecondRuleKey(SpecialPackCounter::GotEnergy), energy());
            if (isGain && !isFirstChange) Play(SoundType::EnegyBonus);
            break;
        case GameCurrencyType::Sock:
            sockPoint.Add(amount);
            // Spending leaves this figure alone, so it does not fall with the balance.
            if (isGain) totalSockXmas.Set(totalSockXmas() + static_cast<float>(value));
            break;
        case GameCurrencyType::PurpleMedal: purpleMedal.Add(amount); break;
        case GameCurrencyType::OrangeMedal: orangeMedal.Add(amount); break;
        case GameCurrencyType::RedMedal: redMedal.Add(amount); break;
        default: break;
    }
    // Set only after the switch, so that SetGold still sees 0 during the first change and skips
    // the reminder.
    kHasHadMoney.Set(1);
    return true;
}

bool AddMoney(GameCurrency delta, int multiply) {
    return AddMoney(delta.type, delta.value, multiply);
}

bool SubtractMoney(GameCurrencyType type, int value) {
    return AddMoney(type, value, -1);
}

bool SubtractMoney(GameCurrency delta) {
    return AddMoney(delta, -1);
}

int GetMoneyWithType(GameCurrencyType type) {
    switch (type) {
        case GameCurrencyType::Gold: return gold();
        case GameCurrencyType::Diamond: return diamond();
        case GameCurrencyType::PurpleMedal: return purpleMedal();
        case GameCurrencyType::OrangeMedal: return orangeMedal();
        case GameCurrencyType::RedMedal: return redMedal();
        case GameCurrencyType::Energy: return energy();
        case GameCurrencyType::Sock: return sockPoint();
        default: return 0;
    }
}

// Energy() calls this to fill a missing count, so reading energy here would recurse without end.
int maxEnergy() {
    return SaturatingAdd(baseMaxEnergy.GetOrStore(DataManager::Instance().maxEnergy), playerEnergyRecharge());
}

void CheckNotiUpgrade() {
    const bool remind = !notifyUpgradePlane() && CanAffordNextLevel();
    notifyUpgradePlane.Set(remind);
    if (remind) {
        DataSignals::Instance().notificationScheduled.Emit(NotificationType::UpgradePlane,
                                                           SecondsToReminder());
    } else {
        DataSignals::Instance().notificationCancelled.Emit(NotificationType::UpgradePlane);
    }
}

}  // namespace qm::PlayerPrefsManager
