/*
 * Holds the per-frame and per-step work of several independent motion components. Most write
 * straight to their node; ScaleObject leaves the work to a tween. The changed flag links two of
 * them: AlignToMainCamera acts on it and ResetTransformHasChanged clears it in the late update.
 */
#include "core/effects/node_motion.h"

#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"

namespace qm {
namespace {

constexpr float kDegreesPerSpeed = 45;
constexpr float kQuarterTurn = 90;

}  // namespace

QM_REGISTER(RotateObject);
QM_REGISTER(ScaleObject);
QM_REGISTER(CameraMovement);
QM_REGISTER(CopyRotation);
QM_REGISTER(HealthBar);
QM_REGISTER(AlignToMainCamera);
QM_REGISTER(ResetTransformHasChanged);
QM_REGISTER(ParallelGround);

void RotateObject::Describe(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("changeRotate", changeRotate);
}

void RotateObject::OnUpdate() {
    // Scaled by the frame's length, so the pace does not depend on the frame rate: a speed of 2
    // makes 90 degrees a second.
    node->Rotate(Time::Delta() * kDegreesPerSpeed * (changeRotate ? -speed : speed));
}

void ScaleObject::Describe(Fields& fields) {
    fields.Add("scaleTime", scaleTime);
    fields.Add("scaleValue", scaleValue);
}

void ScaleObject::OnEnable() {
    // An earlier run may have left the node at any scale on the way to scaleValue.
    node->SetLocalScale(cacheScaleValue);
    scaling = Tween::Scale(node, scaleValue, scaleTime);
}

void CameraMovement::OnLateUpdate() {
    // Done in the late update, after the frame's ordinary updates may have moved the target.
    if (target) node->SetPosition(target->Position() + displacement);
}

void CopyRotation::Describe(Fields& fields) {
    fields.Add("target", target);
    fields.Add("boneName", boneName);
}

void CopyRotation::OnStart() {
    const Ref<Skeleton> skeleton = Get<Skeleton>();
    // With no skeleton or no bone name, targetBone stays empty and OnFixedStep turns the whole
    // node instead.
    if (skeleton && !boneName.empty()) targetBone = skeleton->FindBone(boneName);
}

void CopyRotation::OnFixedStep() {
    if (!target) return;
    if (targetBone) {
        // A bone's angle counts from its parent's y axis.
        targetBone->SetRotation(target->Rotation() - kQuarterTurn);
    } else {
        node->SetRotation(target->Rotation());
    }
}

void RotationKeeper::Straighten() {
    // Writes only on a difference, so a node that is already straight is not marked as changed.
    if (const float kept = NormalizeAngle(KeptRotation()); node->Rotation() != kept) node->SetRotation(kept);
}

void AlignToMainCamera::OnFixedStep() {
    if (node->HasChanged() && _mainCamera) node->SetRotation(_mainCamera->node->Rotation());
}

void ResetTransformHasChanged::OnLateUpdate() {
    Node& watched = transform ? *transform : *node;
    if (watched.HasChanged()) watched.ResetHasChanged();
}

}  // namespace qm
