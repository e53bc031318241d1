#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace qm {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame. Positions are screen points: UI units from the bottom-left corner, y up.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position = {};
    Vec2 delta = {};      // since the frame before
    bool overUi = false;  // it came down on something of the UI that takes touches

    bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

// What the player does in this frame. A touch is listed from the frame it began to the frame it ended, and
// those are never the same frame, however short the tap.
namespace Input {

// The mouse is one finger, while its button is held.
inline constexpr int kMouseId = -1;

// Typed text, or an editing key when `text` is empty.
struct Keystroke {
    std::string text = {};
    Key key = Key::Enter;
};

std::span<const Touch> Touches();
int TouchCount();
bool AnyTouchBegan();
// Whether the finger came down on the UI, which then keeps it until it lifts.
bool IsOverUi(int touchId);
bool IsAnyTouchOverUi();
// Where the mouse or the latest finger was last seen.
Vec2 PointerPosition();
// Notches turned in this frame; positive is away from the player.
float Wheel();
// True only in the frame in which the key went down.
bool KeyPressed(Key key);
bool BackPressed();
std::span<const Keystroke> Keystrokes();

// For the window and the test driver. What is queued takes effect at the start of the next frame.
void QueueTouchDown(int id, Vec2 position);
void QueueTouchMove(int id, Vec2 position);  // of a finger that is not down, moves only the pointer
void QueueTouchUp(int id, Vec2 position);
void QueueCancelTouches();
void QueueWheel(Vec2 position, float notches);
void QueueKey(Key key);
void QueueText(std::string_view text);

// For the UI, which sees each frame's input before the game does.
void MarkOverUi(int touchId);
void ConsumeBack();

}  // namespace Input
}  // namespace qm
