/*
 * Turns a node, or one bone of its skeleton, towards a target at each fixed step. OnStart looks
 * the bone up once; OnFixedStep searches by tag when the target is out of view, and then turns.
 */
#include "battle/player/guns/look_at_target.h"

#include "battle/player/units/play_area.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/scenes.h"

namespace qm {

namespace {

bool IsInView(Ref<Node> node) {
    return node && node->IsActive() && IsInside(PlayArea(), node->Position());
}

}  // namespace

QM_REGISTER(LookAtTarget);

void LookAtTarget::Describe(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("targetTag", targetTag);
    fields.Add("target", target);
    fields.Add("findNeareast", findNeareast);
    fields.Add("boneName", boneName);
}

void LookAtTarget::OnStart() {
    const Ref<Skeleton> skeleton = Get<Skeleton>();
    if (skeleton && !boneName.empty()) targetBone = skeleton->FindBone(boneName);
}

void LookAtTarget::OnFixedStep() {
    // Search overwrites the target only on success, so one that has left the view is still
    // followed while it is active.
    if (!IsInView(target) && !targetTag.empty()) Search();
    if (!target || !target->IsActive()) return;

    Node& pointer = targetBone ? *targetBone : *node;
    const float angle = AngleOf(target->Position() - pointer.Position());
    // Closes a share of the gap: a speed of 5 and a step of 0.02 s give a tenth.
    pointer.SetRotation(speed <= 0 ? angle : LerpAngle(pointer.Rotation(), angle, Time::Delta() * speed));
}

void LookAtTarget::Search() {
    float nearest = std::numeric_limits<float>::max();
    for (Node* candidate : Scenes::WithTag(targetTag)) {
        const float distance = Distance(candidate->Position(), node->Position());
        if (distance < nearest && IsInView(candidate)) {
            nearest = distance;
            target = candidate;
        }
        // Without `findNeareast` only the first candidate is tried, even if it is out of view.
        if (!findNeareast) break;
    }
}

}  // namespace qm
