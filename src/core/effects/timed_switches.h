#pragma once

#include "engine/scene/component.h"

// Components that switch something a fixed time after they are enabled. All but the last wait in scaled time.
namespace qm {

// Holds a collider in the opposite of `valueActive` for a while, then sets it.
class ActiveCollider : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    Ref<Collider> collider;
    float timeActive = 0;
    bool valueActive = true;
};

// Activates another node, if that still exists.
class ActiveSceneObject : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    float time = 0;
    Ref<Node> targetObject;
};

// Switches another node off, and on again after a delay.
class EnableObject : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    float delay = 0;
    Ref<Node> obj;
};

// Deactivates its own node.
class DeActiveSceneObject : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void SetActiveFalse() { node->SetActive(false); }

    float time = 0;
};

// Hides a group of nodes, and shows it again after a delay.
class ObjectGroupControl : public Component {
public:
    void Describe(Fields& fields) override;
    void HideAll() { SetAllActive(false); }
    void UnhideAll(float seconds);

private:
    void SetAllActive(bool active);

    std::vector<Ref<Node>> objects;
};

// Destroys its node some real time after its start, paused or not.
class AutoKillAfterTime : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("timeExist", timeExist); }
    void OnStart() override;

    float timeExist = 2;
};

}  // namespace qm
