#pragma once

#include "engine/base/rect.h"

// The part of the window that the game draws in. Screen space is measured in UI units from its bottom left
// corner, y up; canvases, pointers and draw lists all use it.
namespace qm::Screen {

inline constexpr Vec2 kReferenceSize{1080, 1920};
inline constexpr float kMaxHeight = 2400;
// The narrowest that the wide shape's layout is made for: a narrower screen is letterboxed above and below,
// so that the whole layout stays in view.
inline constexpr float kNarrowestWide = 1920.0f * 28 / 16;

enum class Shape {
    Portrait,  // 1080 wide and 1920 to 2400 high, letterboxed beyond that
    Wide,      // 1920 high and as wide as the window, kNarrowestWide at least, for the level editor
};

void SetShape(Shape shape);
Shape shape();
// The size of the window or screenshot, in pixels. It is 540 x 960 until told otherwise.
void SetOutputSize(Vec2 pixels);
Vec2 outputSize();

Vec2 size();
inline float width() {
    return size().x;
}
inline float height() {
    return size().y;
}
// Pixels per UI unit.
float pixelScale();

// What no notch or rounded corner hides; on a desktop, everything.
Rect safeArea();
void SetSafeInsets(float bottom, float top);

// Output pixels count from the top left corner of the window, bars included.
Vec2 FromPixels(Vec2 pixel);
Vec2 ToPixels(Vec2 point);

}  // namespace qm::Screen
