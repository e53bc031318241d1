/*
 * Fits a screen measured in UI units into the output's pixels and converts points between the two.
 * The fit is worked out whenever the shape or the output size is set; the getters and conversions
 * read its results from one shared state. The insets take no part in it and only trim the safe
 * area.
 */
#include "engine/render/screen.h"

#include "engine/base/run_state.h"

namespace qm::Screen {
namespace {

struct State {
    State() { Fit(); }

    void Fit() {
        const float aspect = output.x / output.y;
        size = kReferenceSize;
        if (shape == Shape::Wide) {
            size.x = std::max(kNarrowestWide, size.y * aspect);
        } else {
            // An output of 1000 x 1000 asks for a height of 1080, which is raised to 1920; the
            // scale is then 1000 / 1920, and bars fill the sides.
            size.y = Clamp(std::round(size.x / aspect), size.y, kMaxHeight);
        }
        pixelScale = std::min(output.x / size.x, output.y / size.y);
        const Vec2 bars = glm::round((output - size * pixelScale) / 2.0f);
        bottomLeftPixel = {bars.x, output.y - bars.y};
    }

    Shape shape = Shape::Portrait;
    Vec2 output = kReferenceSize / 2.0f;
    float bottomInset = 0, topInset = 0;

    Vec2 size{}, bottomLeftPixel{};
    float pixelScale = 1;
};

State& Current() {
    return RunState<State>();
}

}  // namespace

void SetShape(Shape shape) {
    Current().shape = shape;
    Current().Fit();
}

void SetOutputSize(Vec2 pixels) {
    // Keeps Fit from dividing by zero when the window has no area.
    Current().output = glm::max(pixels, Vec2(1, 1));
    Current().Fit();
}

void SetSafeInsets(float bottom, float top) {
    Current().bottomInset = bottom;
    Current().topInset = top;
}

Shape shape() {
    return Current().shape;
}

Vec2 outputSize() {
    return Current().output;
}

Vec2 size() {
    return Current().size;
}

float pixelScale() {
    return Current().pixelScale;
}

Rect safeArea() {
    return {{0, Current().bottomInset}, {width(), height() - Current().topInset}};
}

Vec2 FromPixels(Vec2 pixel) {
    return (pixel - Current().bottomLeftPixel) * Vec2(1, -1) / pixelScale();
}

Vec2 ToPixels(Vec2 point) {
    return Current().bottomLeftPixel + point * Vec2(1, -1) * pixelScale();
}

}  // namespace qm::Screen
