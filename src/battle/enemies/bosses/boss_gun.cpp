/*
 * Plays a gun that can be shot off a boss while its picture stays in a slot of the boss's
 * skeleton. Enabling it shows the open picture, a hit flashes another, and the last hit swaps in
 * the wreck and turns the node off. The alreadyDeath flag ends further hits and tells others that
 * the gun is gone, until Stow or a new OnEnable clears it.
 */
#include "battle/enemies/bosses/boss_gun.h"

#include "battle/player/guns/bullet_spawner.h"
#include "core/effects/perlin_shake.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"

namespace qm {

namespace {

constexpr float kFlashSeconds = 0.06f;

}  // namespace

QM_REGISTER(BossGun);

void BossGun::Describe(Fields& fields) {
    BossUnit::Describe(fields);
    fields.Add("BulletSpawners", BulletSpawners);
    fields.Add("spineSlot", spineSlot);
    fields.Add("openAttachment", openAttachment);
    fields.Add("closeAttachment", closeAttachment);
    fields.Add("hitAttachment", hitAttachment);
    fields.Add("destroyFX", destroyFX);
    fields.Add("hideGun", hideGun);
    fields.Add("attachmentSlot", attachmentSlot);
    fields.Add("fxNeedHide", fxNeedHide);
    fields.Add("slotActiveInDie", slotActiveInDie);
    fields.Add("attachmentActiveInDie", attachmentActiveInDie);
    fields.Operation("HideAnimator", [this] { HideAnimator(); });
}

void BossGun::OnEnable() {
    BossUnit::OnEnable();
    alreadyDeath = false;
    AttachmentOpen();
}

void BossGun::Stow() {
    node->SetActive(false);
    alreadyDeath = false;
    HideWreckEffect();
    // Brings back what AttachmentClose hid, so that the gun looks whole before its phase.
    for (const Ref<Node> effect : fxNeedHide) effect->SetActive(true);
}

void BossGun::Hit(int damage) {
    if (alreadyDeath) return;
    SetHealthPoint(SaturatingSubtract(healthPoint(), damage));
    if (animator) animator->SetTrigger(Constants::kAnimParamHit);
    if (healthPoint() > 0) {
        Run(Flash());
    } else {
        ShowDeathEffect();
        PlayDeathSound();
        // The wreck can still be drawn after this, because the skeleton isn't part of what the
        // node's state decides here.
        node->SetActive(false);
        ReturnToPool();
    }
    // Sent after the destruction, so on the killing hit listeners already find isDestroyed() true.
    // The boss's health below is lowered only afterwards.
    onPartHit.Emit(this);

    float& bossHealth = GameData::Current().curHealthBoss;
    bossHealth = std::max(0.0f, bossHealth - damage);
}

Routine BossGun::Flash() {
    ShowAttachment(hitAttachment);
    co_await RealSeconds(kFlashSeconds);
    ShowAttachment(openAttachment);
}

void BossGun::ReturnToPool() {
    // The base version isn't called, which keeps the gun with its boss instead of handing it back.
    CeaseGuns(BulletSpawners);
    if (const Ref<PerlinShake> shake = PerlinShake::OfMainCamera()) shake->enemyShake = true;
    AttachmentClose();
}

void BossGun::AttachmentOpen() {
    ShowAttachment(openAttachment);
    ShowHealthBar(true);
}

void BossGun::AttachmentClose() {
    alreadyDeath = true;
    Show(destroyFX, true);
    for (const Ref<Node> effect : fxNeedHide) effect->SetActive(false);
    ShowHealthBar(false);

    const Ref<Skeleton> skeleton = skeletonAnimatorPlane;
    if (!skeleton) return;
    for (const std::string& slot : attachmentSlot) skeleton->ClearSlot(slot);
    // The slot is also emptied when the closed picture can't be set, or the open one would stay on
    // a destroyed gun.
    if (hideGun || !ShowAttachment(closeAttachment)) skeleton->ClearSlot(spineSlot);
    for (int k = 0; k < Count(slotActiveInDie); ++k) {
        // The two lists run in step; at() throws if a slot has no attachment to match.
        skeleton->SetAttachment(slotActiveInDie[k], attachmentActiveInDie.at(k));
    }
}

bool BossGun::ShowAttachment(const std::string& attachment) const {
    return skeletonAnimatorPlane && skeletonAnimatorPlane->SetAttachment(spineSlot, attachment);
}

}  // namespace qm
