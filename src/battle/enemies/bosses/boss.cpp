/*
 * Carries a boss through its fight. Once enabled it waits a frame, silences the player unless it
 * has already opened fire, and releases the player when it fires itself. Hits lower its health,
 * which may set off the skill or the next sequence, whose change PlaySwitch covers with a shield.
 * Death goes through ReturnToPool, which stops everything and lets Linger make the real return
 * later. The colliders' states noted at creation are what each new use starts from.
 */
#include "battle/enemies/bosses/boss.h"

#include "battle/enemies/bosses/special_rotate_boss.h"
#include "battle/enemies/movement/float_around.h"
#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/pets/pet.h"
#include "battle/player/player.h"
#include "battle/player/skills/airplane_skill.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace qm {

namespace {

constexpr float kPauseAfterSwitch = 1;
constexpr float kLingerSeconds = 2.1f;

// Looked up each time, because a revive brings another plane.
Ref<Player> FindPlayer() {
    const Ref<Node> plane = Scenes::FindWithTag(Constants::kTagPlayer);
    return plane ? plane->Get<Player>() : nullptr;
}

}  // namespace

QM_REGISTER(Boss);

void Boss::Describe(Fields& fields) {
    SequenceFighter::Describe(fields);
    fields.Add("iconBoss", iconBoss);
    fields.Add("activeSkill", activeSkill);
    fields.Add("specialRotate", specialRotate);
    fields.Add("switchNow", switchNow);
    fields.Add("ceaseFirePlayer", ceaseFirePlayer);
}

void Boss::OnCreate() {
    SequenceFighter::OnCreate();
    // Inactive children count too. The state is kept with each collider so that one that began
    // disabled isn't switched on by a later OnEnable.
    for (const Ref<Collider> collider : node->GetAllInChildren<Collider>(Search::IncludeInactive)) {
        collidersAtCreation.emplace_back(collider, collider->IsEnabled());
    }
}

void Boss::OnEnable() {
    openedFire = holdsPlayerFire = false;
    // Undoes Linger, which left them all disabled at the last death.
    for (const auto& [collider, enabled] : collidersAtCreation) collider->SetEnabled(enabled);
    SequenceFighter::OnEnable();
    After(NextFrame(), [this] { OnFirstFrame(); });
}

void Boss::OnDisable() {
    if (specialRotate) specialRotate->SetEnabled(false);
}

void Boss::OnFirstFrame() {
    // Fire may come before this frame does; silencing the player then would undo its release.
    if (ceaseFirePlayer && !openedFire) CeaseFirePlayer();
    GameData::Current().maxHealthBoss = healthPoint();
}

void Boss::SetupAirplane(int hp, int dam, int waveIndex) {
    SequenceFighter::SetupAirplane(hp, dam, waveIndex);
    // Breaks a pairing left from an earlier use, so PairHalves has to come after both halves are
    // set up.
    otherHalf = nullptr;
    // The guns of skills belong to no sequence, but must keep up with the stage's difficulty all the same.
    for (const Ref<BulletSpawner> gun : AllGuns()) gun->bulletDamage = dam;
}

void Boss::PairHalves(Ref<Boss> first, Ref<Boss> second) {
    first->otherHalf = second;
    second->otherHalf = first;
}

void Boss::Fire(bool /*aPresent*/) {
    if (isDead()) return;
    FireSequence();
    CheckSkill();
    FirePlayer();
    ShowHealthBar(true);
    bossSwitch = false;
}

void Boss::CeaseFire() {
    SequenceFighter::CeaseFire();
    if (skill) skill->Deactivate();
}

void Boss::FirePlayer() {
    openedFire = true;
    holdsPlayerFire = false;
    if (const Ref<Player> player = FindPlayer()) player->Fire(false);
}

void Boss::CeaseFirePlayer() {
    const Ref<Player> player = FindPlayer();
    if (!player) return;
    // Set only once a player is found, so that a dying boss releases just the fire that it held.
    holdsPlayerFire = true;
    player->CeaseFire();
    for (const Ref<Pet> pet : player->pets) pet->CeaseFire();
}

void Boss::Hit(int damage) {
    if (isDead()) return;
    SequenceFighter::Hit(damage);
    GameData::Current().curHealthBoss = healthPoint();
    CheckSkill();
    if (!manualActiveSquence) ActiveNextSequence();
}

void Boss::CheckSkill() {
    // Strictly below: with a maximum of 1000 and a fraction of 0.5, health of 500 doesn't trigger
    // it and 499 does.
    if (!isDead() && activeSkill * maxHealthPoint > healthPoint()) UseSkill();
}

Routine Boss::PlaySwitch() {
    ShowHealthBar(false);
    bossSwitch = true;
    RaiseShield(true);

    // No drift, whether by switchNow or for lack of the component, skips both the move to the
    // centre and the pause.
    const Ref<FloatAround> drift = switchNow ? nullptr : Get<FloatAround>();
    if (drift) {
        drift->startMoveCenter = true;
        co_await Until([&] { return drift->doneMoveCenter; });
    }
    OnTransform();
    co_await Transform();
    if (drift) {
        co_await Seconds(kPauseAfterSwitch);
        // Both must be false again before the next switch, whose wait ends as soon as
        // doneMoveCenter is true.
        drift->startMoveCenter = drift->doneMoveCenter = false;
    }

    if (specialRotate) specialRotate->SetEnabled(true);
    RaiseShield(false);
}

void Boss::RaiseShield(bool raised) const {
    if (!shieldBossSwitch) return;
    shieldBossSwitch->SetActive(raised);
    SetHullCollider(!raised);
}

void Boss::ReturnToPool() {
    // Further calls while it lingers or lies in the pool do nothing, so the death plays once.
    if (lingering.IsRunning() || IsInPool()) return;
    ShakeCameraAndDevice();
    // Has to precede Run(Linger()), which it would otherwise stop as well. It may cut PlaySwitch
    // short, which is why Linger hides the shield.
    StopAllRoutines();
    if (specialRotate) specialRotate->SetEnabled(false);
    CeaseGuns(AllGuns());
    if (holdsPlayerFire) FirePlayer();
    lingering = Run(Linger());
}

Routine Boss::Linger() {
    ShowHealthBar(false);
    Show(shieldBossSwitch, false);
    for (const auto& [collider, enabled] : collidersAtCreation) collider->SetEnabled(false);
    co_await RealSeconds(kLingerSeconds);
    // Calls the base directly: Boss's own version would turn back at once because lingering is
    // still running.
    SequenceFighter::ReturnToPool();
}

}  // namespace qm
