/*
 * Switches nodes and colliders by handing After a delay and a lambda that sets the final state.
 * The delay is read when the wait begins, so changing the field later affects only the next wait.
 */
#include "core/effects/timed_switches.h"

#include "engine/physics/collider.h"

namespace qm {

QM_REGISTER(ActiveCollider);
QM_REGISTER(ActiveSceneObject);
QM_REGISTER(EnableObject);
QM_REGISTER(DeActiveSceneObject);
QM_REGISTER(ObjectGroupControl);
QM_REGISTER(AutoKillAfterTime);

void ActiveCollider::Describe(Fields& fields) {
    fields.Require("collider", collider);
    fields.Add("timeActive", timeActive);
    fields.Add("valueActive", valueActive);
}

void ActiveCollider::OnEnable() {
    // With valueActive true and timeActive 0.5, the collider is off for half a second and then on;
    // with false, it is on first and then off.
    collider->SetEnabled(!valueActive);
    After(Seconds(timeActive), [this] { collider->SetEnabled(valueActive); });
}

void ActiveSceneObject::Describe(Fields& fields) {
    fields.Add("time", time);
    fields.Add("targetObject", targetObject);
}

void ActiveSceneObject::OnEnable() {
    After(Seconds(time), [this] {
        // The target is optional and may be destroyed during the wait, so it is tested when the
        // delay ends.
        if (targetObject) targetObject->SetActive(true);
    });
}

void EnableObject::Describe(Fields& fields) {
    fields.Add("delay", delay);
    fields.Require("obj", obj);
}

void EnableObject::OnEnable() {
    obj->SetActive(false);
    After(Seconds(delay), [this] { obj->SetActive(true); });
}

void DeActiveSceneObject::Describe(Fields& fields) {
    fields.Add("time", time);
    fields.Operation("SetActiveFalse", &DeActiveSceneObject::SetActiveFalse);
}

void DeActiveSceneObject::OnEnable() {
    After(Seconds(time), [this] { SetActiveFalse(); });
}

void ObjectGroupControl::Describe(Fields& fields) {
    fields.Add("objects", objects);
    fields.Operation("HideAll", &ObjectGroupControl::HideAll);
    fields.Operation("UnhideAll", &ObjectGroupControl::UnhideAll);
}

void ObjectGroupControl::UnhideAll(float seconds) {
    // HideAll does not cancel this wait, so a group hidden meanwhile still shows when it ends.
    After(Seconds(seconds), [this] { SetAllActive(true); });
}

void ObjectGroupControl::SetAllActive(bool active) {
    for (const Ref<Node>& object : objects) {
        // Empty entries are skipped, so that one lost node does not keep the rest from switching.
        if (object) object->SetActive(active);
    }
}

void AutoKillAfterTime::OnStart() {
    // This destroys even a pooled node, rather than returning it as ReturnOrDestroy would.
    After(RealSeconds(timeExist), [this] { Destroy(node); });
}

}  // namespace qm
