#pragma once

#include "engine/scene/component.h"

namespace qm {

class Camera;
class ToggleGroup;

// Puts a plane on show in the battle view, as the editor's previews are: it is no target, and its shots fly as
// they would and touch nothing.
void PutOnShow(Node& plane);

// Keeps the battle's camera on a portrait strip at the left of the wide editor window, so that a test
// flies in the field a player sees, and the panels have the rest.
class BattleViewport : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Fit(); }
    void OnUpdate() override { Fit(); }

    // The width of the strip in UI units, at the screen's height.
    static float StripWidth();

private:
    void Fit();

    Ref<Camera> camera;
    float shownWidth = 0;
};

// Shows one of its node's children at a time, as the tabs above them choose.
class EditorPages : public Component {
public:
    // After the panels, so that those on the pages it hides are made, and registered with the hub, too.
    static constexpr int kOrder = 30;

    void Describe(Fields& fields) override;
    void OnCreate() override { Show(0); }
    // The page of the tab that is on, once every tab is there.
    void OnStart() override;

    void Show(int index);
    int shown() const { return current; }

    Ref<ToggleGroup> tabs;  // The tabs above, when the pages have them.

private:
    int current = 0;
};

}  // namespace qm
