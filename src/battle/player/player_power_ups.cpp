// What pickups do to the player's plane.

#include "battle/player/buff_indicator.h"
#include "battle/player/player.h"
#include "battle/player/skills/timed_skill.h"
#include "core/events/event_dispatcher.h"
#include "core/sound/sound_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"

namespace qm {
namespace {

constexpr int kHeals = 4;
constexpr int kHealPercent = 5;
constexpr float kMagnetRadius = 4;
constexpr float kHoleRadius = 20;
constexpr float kBoostTimeScale = 3;
constexpr float kUntouchableSeconds = 1;
constexpr float kShieldGrace = 0.1f;
constexpr float kCoinVolume = 0.25f;
constexpr int kEditorTopLevel = 49;

void Play(SoundType type, float volume = 1) {
    PlayClip(SoundManager::DefaultClip(type), volume);
}

// Switching the node off first makes an effect that is already showing start over.
void Replay(Node& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

// Counts whole seconds off a timer that may be refilled at any moment, its last second included.
Routine CountDown(float* secondsLeft) {
    // The second is taken off before the wait, so 2.5 seconds left means three waits, with the
    // timer at 1.5, 0.5 and -0.5. A refill made during a wait is read when that wait ends.
    while (*secondsLeft > 0) {
        *secondsLeft -= 1;
        co_await Seconds(1);
    }
}

}  // namespace

void Player::UpgradeGun() {
    Play(SoundType::ItemCollected);
    Replay(*gunUpEff);
    ++bulletCount;
    const bool inEditor = Scenes::ActiveName() == Constants::SCENE_TEST;
    const int row = inEditor ? std::min(planeLevel, kEditorTopLevel) : planeLevel;
    // Listeners get the upgrades above the level's own count: with 3 bullets in the row and 5 now,
    // they get 2.
    onUpdateBulletCount.Emit(bulletCount - planeData->levels.at(row).bulletCount);
    // A super gun is left as it is; RunSuperGun restarts the guns when its time is up.
    if (!mainGun.isSuper()) RestartGuns();
}

void Player::UpgradeSuper() {
    Play(SoundType::ItemCollected);
    // The timer is filled before the routine starts, since CountDown returns at once on zero.
    // While the gun is super, a further pickup only refills the timer that the running routine
    // reads, so durations do not add up.
    upgradeTime = DataManager::Instance().powerupAmmoDuration;
    if (!mainGun.isSuper()) Run(RunSuperGun());
    Play(SoundType::EnegryBost);
}

Routine Player::RunSuperGun() {
    const auto setSuper = [this](bool on) {
        mainGun.SetSuper(on);
        RestartGuns();
        upgradeEff->SetActive(on);
    };
    setSuper(true);
    co_await CountDown(&upgradeTime);
    setSuper(false);
}

void Player::BuffHealth() {
    Play(SoundType::ItemCollected);
    Run(RunHeal());
    ShowHealEffect();
    Play(SoundType::TakeHealth);
}

Routine Player::RunHeal() {
    for (int i = 0; i < kHeals; ++i) {
        // Multiplying before dividing loses less to rounding: a maximum of 250 gives 12 a time,
        // where dividing first would give 10.
        Heal(SaturatingMultiply(maxHealthPoint, kHealPercent) / 100);
        co_await Seconds(1);
    }
    BuffIndicator::Health().StopBlinking();
}

void Player::ShowHealEffect() {
    BuffIndicator::Health().Show();
    Replay(*healthBuffEff);
}

void Player::OpenShield() {
    Run(ActiveCollider());
    Play(SoundType::ItemCollected);
    shieldSpawner->Activate(DataManager::Instance().powerupShieldDuration);
    Play(SoundType::BuffShield);
}

void Player::OpenShieldWorldBoss(float sec) {
    shieldSpawner->Activate(sec + kShieldGrace);
    Run(ActiveCollider());
    Play(SoundType::BuffShield);
}

Routine Player::ActiveCollider() {
    co_await Seconds(kUntouchableSeconds);
    SetCollidersEnabled(true);
}

void Player::OpenHoleItem() {
    Play(SoundType::ItemCollected);
    holeItemTime = DataManager::Instance().powerupHoleItemDuration;
    if (!holeItem.IsRunning()) holeItem = Run(RunHoleItem());
}

Routine Player::RunHoleItem() {
    SetMagnet(true);
    co_await CountDown(&holeItemTime);
    SetMagnet(false);
}

void Player::SetMagnet(bool hole) {
    // The bonus is a fraction on top of 1: at 0.5 the radius is 6 normally and 30 with the hole.
    itemHole->SetRadius((bonuses.attractRadius + 1) * (hole ? kHoleRadius : kMagnetRadius));
    holeItemEff->SetActive(hole);
}

void Player::Boost() {
    if (Time::Scale() == 0) return;
    // The earlier run is stopped before it can reach EndBoost, which would cut the new boost
    // short.
    boost.Stop();
    boost = Run(RunBoost());
}

Routine Player::RunBoost() {
    PostEvent(EventID::OnPlayerBoostSpeed);
    boosting = true;
    boostEff->SetActive(true);
    Time::SetScale(kBoostTimeScale);
    // Real seconds, because the game clock now runs three times as fast.
    co_await RealSeconds(DataManager::Instance().powerupBoostDuration);
    EndBoost();
}

void Player::EndBoost() {
    // Clearing the flag while reading it makes a second call do nothing.
    if (!std::exchange(boosting, false)) return;
    boostEff->SetActive(false);
    // A pause or the end of the battle may have taken the clock over in the meantime.
    if (Time::Scale() == kBoostTimeScale) Time::SetScale(1);
}

void Player::BuffCurrency(GameCurrencyType type, int amount) {
    Play(SoundType::CoinCollected, kCoinVolume);
    onCollectCurency.Emit(type, amount);
}

}  // namespace qm
