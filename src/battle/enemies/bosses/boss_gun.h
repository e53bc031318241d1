#pragma once

#include <string>

#include "battle/enemies/bosses/boss_unit.h"

namespace qm {

// A destructible gun of a phase boss. Its node is on only while it fights; its picture is a slot of the
// boss's skeleton, so that it can be seen before its phase and as a wreck afterwards.
class BossGun : public BossUnit {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Hit(int damage) override;
    // Its destruction: it stays with the boss.
    void ReturnToPool() override;

    // Out of play and undamaged, as before its phase.
    void Stow();
    void HideWreckEffect() const { Show(destroyFX, false); }
    bool isDestroyed() const { return alreadyDeath; }

    Guns BulletSpawners;
    Signal<Ref<BossGun>> onPartHit;

private:
    void AttachmentOpen();
    void AttachmentClose();
    bool ShowAttachment(const std::string& attachment) const;
    Routine Flash();

    std::string spineSlot;
    std::string openAttachment;
    std::string closeAttachment;
    std::string hitAttachment;

    // What its destruction does.
    Ref<Node> destroyFX;
    bool hideGun = false;                     // Empties its slot.
    std::vector<std::string> attachmentSlot;  // Further slots to empty.
    std::vector<Ref<Node>> fxNeedHide;
    std::vector<std::string> slotActiveInDie;
    std::vector<std::string> attachmentActiveInDie;  // One for each of those slots.

    bool alreadyDeath = false;
};

}  // namespace qm
