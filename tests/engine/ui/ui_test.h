#pragma once

#include "engine/input/input.h"
#include "engine/ui/probe.h"
#include "support/engine_test.h"

namespace qm {

// A canvas to put widgets on, and a finger to work them with. Time stands still, which the UI must not mind.
class UiTest : public EngineTest {
protected:
    UiTest() { Time::SetScale(0); }

    // `children` are the members of a JSON object of nodes.
    void Show(std::string_view children) {
        canvas = Spawn(fmt::format(R"({{"base": "ui/Canvas", "children": {{{}}}}})", children));
        RunFrames();
    }
    template <class T = UiRect>
    Ref<T> The(std::string_view name) {
        return canvas->Find(name)->Get<T>();
    }
    Rect Bounds(std::string_view name) { return The(name)->ScreenBounds(); }

    void Tap(Vec2 point) { Drag(point, {0, 0}, 0); }
    void Tap(std::string_view name) { Tap(Bounds(name).center()); }
    void Drag(Vec2 from, Vec2 by, int frames, int framesHeld = 0) {
        Input::QueueTouchDown(Input::kMouseId, from);
        RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            Input::QueueTouchMove(Input::kMouseId, from + by * Ratio(frame, frames));
            RunFrames();
        }
        RunFrames(framesHeld);
        Input::QueueTouchUp(Input::kMouseId, from + by);
        RunFrames();
    }
    static std::vector<std::string> ButtonNames() {
        std::vector<std::string> names;
        for (const Probe::Target& target : Probe::Buttons()) names.push_back(target.name);
        return names;
    }

    Ref<Node> canvas;
};

MATCHER_P4(IsAt, left, bottom, right, top, "") {
    *result_listener << fmt::format("({}, {}) to ({}, {})", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return Distance(arg.min, Vec2(left, bottom)) < 0.1f && Distance(arg.max, Vec2(right, top)) < 0.1f;
}

}  // namespace qm
