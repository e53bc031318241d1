#pragma once

#include <vector>

#include "battle/player/units/airplane.h"
#include "engine/scene/component.h"

namespace qm {

class TestScene;

// A panel of the level editor. As it is created it finds the hub above it and registers there; the hub
// redraws every registered panel after a change of difficulty, a load and the start of a restarted test,
// and a panel redraws itself whenever it is shown.
class EditorPanel : public Component {
public:
    // After the hub, which every panel reaches as it is created.
    static constexpr int kOrder = 20;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    // A panel that has been out of sight may have missed changes.
    void OnEnable() override { Redraw(); }
    void OnDestroy() override;

    // Draws the panel again from the stage under edit.
    virtual void Redraw() {}
    // The stage has been loaded again: forget whatever rows refer to the old one.
    virtual void OnStageLoaded() { Redraw(); }
    // A restarted test has begun.
    virtual void OnTestRestarted() {}

    Ref<TestScene> Scene;
};

// What the wave editor asks of the plane edit panel.
class PlaneEditing {
public:
    // Lists the templates of those kinds in the plane list.
    virtual void LoadByTypes(const std::vector<AirplaneType>& types) = 0;
    // Loads a plane of the current difficulty into the panel.
    virtual void SetEditingEnemy(int waveIndex, int planeIndex) = 0;
    // Selects that enemy id in the plane list, where it is listed.
    virtual void SelectEnemyId(int enemyId) = 0;
    // Hides every preview plane.
    virtual void HideAll() = 0;

protected:
    ~PlaneEditing() = default;
};

}  // namespace qm
