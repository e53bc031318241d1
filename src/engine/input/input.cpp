/*
 * Turns queued device events into one steady picture of the input per frame. When the engine
 * raises Phase::Input, BeginFrame makes the queued keys and wheel turns current and applies as
 * many touch events as the frame can show. The query functions read that result, and the UI may
 * still mark touches or take back keys in it before the game looks.
 */
#include "engine/input/input.h"

#include <utility>
#include <vector>

#include "engine/base/run_state.h"
#include "engine/engine.h"

namespace qm::Input {
namespace {

struct TouchEvent {
    int id;
    TouchPhase phase;
    Vec2 position;
};

// Everything but touches lasts for exactly one frame.
struct Momentary {
    float wheel = 0;
    std::vector<Keystroke> keystrokes;
};

struct State : Object {
    State() { Engine::On(Phase::Input).Connect(this, &State::BeginFrame); }

    Touch* Find(int id) {
        for (Touch& touch : touches) {
            if (touch.id == id) return &touch;
        }
        return nullptr;
    }

    void BeginFrame() {
        current = std::exchange(queued, {});
        // A lifted touch has been shown for its one frame and goes now; the rest keep their overUi
        // mark.
        std::erase_if(touches, [](const Touch& touch) { return touch.lifted(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        // Stops at the first event that must wait, and later ones wait behind it, other fingers'
        // too, so their order holds. With down, move and up of a new finger queued together, this
        // frame shows Began; the next applies the other two and shows Ended.
        auto next = events.begin();
        while (next != events.end() && Apply(*next)) ++next;
        events.erase(events.begin(), next);
    }

    // False when the event has to wait for the next frame, lest it hide a beginning or an end.
    bool Apply(const TouchEvent& event) {
        Touch* touch = Find(event.id);
        if (touch && (touch->phase == TouchPhase::Began || touch->lifted())) return false;
        pointer = event.position;
        if (!touch) {
            // A move or an end of an unknown finger has moved the pointer and changes nothing
            // else.
            if (event.phase == TouchPhase::Began) touches.push_back({.id = event.id, .position = pointer});
            return true;
        }
        // Adds up over the frame's events: going from x 10 to 14 and back to 11 gives 4 - 3 = 1.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
            touch->phase = event.phase;
        } else if (touch->delta != Vec2(0, 0)) {
            touch->phase = TouchPhase::Moved;
        }
        return true;
    }

    std::vector<TouchEvent> events;
    std::vector<Touch> touches;
    Vec2 pointer{0, 0};
    Momentary queued, current;
};

State& state() {
    return RunState<State>();
}

// Typed text leaves the key at its default, Enter, so without the first test it would count as
// that key.
bool IsKey(const Keystroke& stroke, Key key) {
    return stroke.text.empty() && stroke.key == key;
}

}  // namespace

std::span<const Touch> Touches() {
    return state().touches;
}

int TouchCount() {
    return Count(state().touches);
}

bool AnyTouchBegan() {
    return std::ranges::any_of(Touches(),
                               [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

bool IsOverUi(int touchId) {
    const Touch* touch = state().Find(touchId);
    return touch && touch->overUi;
}

bool IsAnyTouchOverUi() {
    return std::ranges::any_of(Touches(), &Touch::overUi);
}

Vec2 PointerPosition() {
    return state().pointer;
}

float Wheel() {
    return state().current.wheel;
}

bool KeyPressed(Key key) {
    return std::ranges::any_of(Keystrokes(), [key](const Keystroke& stroke) { return IsKey(stroke, key); });
}

bool BackPressed() {
    return KeyPressed(Key::Back);
}

std::span<const Keystroke> Keystrokes() {
    return state().current.keystrokes;
}

void QueueTouchDown(int id, Vec2 position) {
    state().events.push_back({id, TouchPhase::Began, position});
}

void QueueTouchMove(int id, Vec2 position) {
    state().events.push_back({id, TouchPhase::Moved, position});
}

void QueueTouchUp(int id, Vec2 position) {
    state().events.push_back({id, TouchPhase::Ended, position});
}

void QueueCancelTouches() {
    State& input = state();
    // Events still waiting are dropped, so a new finger whose down was among them never shows up.
    input.events.clear();
    for (const Touch& touch : input.touches)
        input.events.push_back({touch.id, TouchPhase::Canceled, touch.position});
}

void QueueWheel(Vec2 position, float notches) {
    state().pointer = position;
    state().queued.wheel += notches;
}

void QueueKey(Key key) {
    state().queued.keystrokes.push_back({.key = key});
}

void QueueText(std::string_view text) {
    // An entry without text would be taken for the Enter key.
    if (!text.empty()) state().queued.keystrokes.push_back({.text = std::string(text)});
}

void MarkOverUi(int touchId) {
    if (Touch* touch = state().Find(touchId)) touch->overUi = true;
}

// Works on the current frame, so BackPressed is false for the rest of it.
void ConsumeBack() {
    std::erase_if(state().current.keystrokes,
                  [](const Keystroke& stroke) { return IsKey(stroke, Key::Back); });
}

}  // namespace qm::Input
