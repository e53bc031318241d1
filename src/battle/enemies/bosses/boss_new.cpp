/*
 * Runs a boss fight as a list of phases, driven by the loss of guns. currentBossPhaseValue points
 * at the phase to open next, so the one being fought is the one before it. The first Fire opens
 * phase 0 through OpenFight; from then on the guns' onPartHit signals reach OnPartHit, which opens
 * the next phase through ActiveNextPhase or, at the last, kills the boss. Both routes end in
 * FinishOpening, which brings in the guns and moves the index on. While phaseIsOpening is set,
 * Fire and OnPartHit do nothing.
 */
#include "battle/enemies/bosses/boss_new.h"

#include <algorithm>

#include "battle/enemies/waves/wave_orders.h"
#include "battle/player/guns/bullet_spawner.h"
#include "core/layout/screen_ratio.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/stage/stage_data.h"
#include "engine/animation/skeleton.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace qm {

namespace {

constexpr std::string_view kWidestBoss = "MOTHER SHIP";
constexpr float kHealthReportDelay = 0.5f;

void Append(Guns& guns, const Guns& more) {
    guns.insert(guns.end(), more.begin(), more.end());
}

// An empty list counts as destroyed, so a phase after the first that waits for no guns is due as
// soon as the one before it has opened.
bool AllDestroyed(const std::vector<Ref<BossGun>>& guns) {
    return std::all_of(guns.begin(), guns.end(), [](Ref<BossGun> gun) { return gun->isDestroyed(); });
}

}  // namespace

QM_REGISTER(BossNew);
QM_REGISTER(Boss28);
QM_REGISTER(BossPhaseStateSwitcher);

void BossGunItem::Describe(Fields& fields) {
    fields.Add("hpLevel", hpLevel);
    fields.Require("bossGun", bossGun);
}

void BossPhase::Describe(Fields& fields) {
    fields.Add("bossSwitch", bossSwitch);
    fields.Add("bossGunIn", bossGunIn);
    fields.Add("bossGunOut", bossGunOut);
}

Guns BossPhase::Spawners() const {
    Guns guns;
    for (const BossGunItem& item : bossGunOut) Append(guns, item.bossGun->BulletSpawners);
    return guns;
}

void BossNew::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields.Require("bossPhase", bossPhase);
    fields.Add("custormFXHideSwitch", custormFXHideSwitch);
    fields.Add("fxNeedHideWhenSwitch", fxNeedHideWhenSwitch);
    fields.Add("delayFire", delayFire);
}

std::vector<BossGunItem*> BossNew::GunItems() {
    std::vector<BossGunItem*> items;
    for (BossPhase& phase : bossPhase) {
        for (BossGunItem& item : phase.bossGunOut) items.push_back(&item);
    }
    return items;
}

Guns BossNew::Spawners() const {
    Guns guns;
    for (const BossPhase& phase : bossPhase) Append(guns, phase.Spawners());
    return guns;
}

void BossNew::OnCreate() {
    Boss::OnCreate();
    for (const BossGunItem* item : GunItems()) {
        // Keeps the template's own shares, which TakeOrders overwrites in the items and may need
        // again when the boss is reused.
        templateHpLevels.push_back(item->hpLevel);
        item->bossGun->onPartHit.Connect(this, &BossNew::OnPartHit);
    }
    const Ref<ObjectAutoScaler> scaler = Get<ObjectAutoScaler>();
    if (scaler && name == kWidestBoss && Scenes::ActiveName() != Constants::SCENE_TEST) scaler->Rescale();
}

void BossNew::OnEnable() {
    currentBossPhaseValue = 0;
    phaseIsOpening = false;
    for (const BossGunItem* item : GunItems()) item->bossGun->Stow();
    if (skeletonAnimatorPlane) skeletonAnimatorPlane->SetSlotsToSetupPose();
    Boss::OnEnable();
    After(Seconds(kHealthReportDelay), [this] { ReportTotalHealth(); });
}

// Each gun that a phase waits for counts as one full maxHealthPoint: with 1000 health and phases
// that wait for 0, 2 and 1 guns, the maximum grows by 3000.
void BossNew::ReportTotalHealth() const {
    GameData& tally = GameData::Current();
    for (const BossPhase& phase : bossPhase) {
        tally.maxHealthBoss += static_cast<float>(maxHealthPoint) * Count(phase.bossGunIn);
    }
    tally.curHealthBoss = tally.maxHealthBoss;
}

void BossNew::TakeOrders(const WaveOrders& orders) {
    maxHealthPoint = orders.stats.hp;
    orders.ApplyTo(Spawners());
    const std::vector<BossGunItem*> items = GunItems();
    const auto& shares = orders.enemy.bossGunData;
    for (size_t i = 0; i < items.size(); ++i) {
        // Shares are matched to guns by position. With two shares for three guns, the third goes
        // back to its template share rather than keep one from earlier orders.
        items[i]->hpLevel = i < shares.size() ? shares[i].hpLevelData : templateHpLevels.at(i);
    }
}

void BossNew::Fire(bool /*aPresent*/) {
    // A call during the first opening is dropped; it would otherwise run OpenFight a second time,
    // as the index is still 0.
    if (isDead() || phaseIsOpening) return;
    if (currentBossPhaseValue == 0) {
        Run(OpenFight());
        return;
    }
    FireGuns(bossPhase.at(currentBossPhaseValue - 1).Spawners());
    FirePlayer();
}

void BossNew::CeaseFire() {
    CeaseGuns(Spawners());
}

Routine BossNew::OpenFight() {
    phaseIsOpening = true;
    co_await RealSeconds(delayFire);
    FirePlayer();
    FinishOpening();
}

// With three phases, the loss of the guns in bossPhase[1].bossGunIn opens phase 1 and moves the
// index to 2; the loss of those in bossPhase[2].bossGunIn then kills the boss. The list needs at
// least two phases, as the index is already 1 after the first opening.
void BossNew::OnPartHit() {
    if (isDead() || phaseIsOpening || currentBossPhaseValue == 0) return;
    if (!AllDestroyed(bossPhase.at(currentBossPhaseValue).bossGunIn)) return;
    Log::Info("phase {}", currentBossPhaseValue);
    if (currentBossPhaseValue < Count(bossPhase) - 1) {
        Run(ActiveNextPhase());
    } else {
        Hit(kIntMax);
    }
}

Routine BossNew::ActiveNextPhase() {
    if (bossPhase[currentBossPhaseValue].bossSwitch) {
        phaseIsOpening = true;
        PauseMove(true);
        // The index has not moved yet, so this silences the phase being left, not the one about to
        // open.
        CeaseGuns(bossPhase[currentBossPhaseValue - 1].Spawners());
        ++sequenceIndex;
        if (animator) co_await PlaySwitch();
        FirePlayer();
        PauseMove(false);
    }
    FinishOpening();
}

// The order matters: guns are set up and switched on before they fire, and the index and the flag
// change before OnPartHit, which would otherwise test the wrong phase or return at once.
void BossNew::FinishOpening() {
    SetupPhase(currentBossPhaseValue);
    FireGuns(bossPhase[currentBossPhaseValue].Spawners());
    ++currentBossPhaseValue;
    phaseIsOpening = false;
    OnPartHit();  // The guns that the next phase waits for may have fallen already.
}

void BossNew::SetupPhase(int index) {
    for (const BossGunItem& item : bossPhase.at(index).bossGunOut) {
        // With an hpLevel of 0.25 and a boss of 1000 health, the gun gets 250.
        item.bossGun->SetupAirplane(ToInt(item.hpLevel * maxHealthPoint), bulletDamage, -1);
        item.bossGun->node->SetActive(true);
    }
}

// OnTransform passes the index of the next phase to open, so without the custom list this covers
// the wrecks of the phases opened so far. With it, only the entry at that index is hidden, and an
// index past its end hides nothing.
void BossNew::HideFXGunDestroy(int index) const {
    if (!custormFXHideSwitch) {
        for (int earlier = 0; earlier < index; ++earlier) {
            for (const BossGunItem& item : bossPhase[earlier].bossGunOut) item.bossGun->HideWreckEffect();
        }
    } else if (index < Count(fxNeedHideWhenSwitch)) {
        for (const Ref<Node> effect : fxNeedHideWhenSwitch[index].fx) effect->SetActive(false);
    }
}

void BossPhaseStateSwitcher::Switch(int phaseIndex) const {
    if (const Signal<int>* event = OnPhaseStateSwitch.Find(phaseIndex)) event->Emit(phaseIndex);
}

}  // namespace qm
