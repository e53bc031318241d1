/*
 * Draws a picture in up to three passes: a shadow, the picture itself and, during a flash, a white
 * silhouette over it. They share one drawing method, so flips and size apply to each alike. That
 * method asks for the masks again at each drawing, since the shadow field can be changed without a
 * call. The animation draws nothing itself: it hands its sprite the next picture as time passes.
 */
#include "engine/render/sprite.h"

#include "engine/render/camera.h"

namespace qm {
namespace {

// The sun stands at the top left, as it does in the art. In world units, for a height of 1.
constexpr Vec2 kShadowOffset{0.15f, -0.23f};
constexpr float kShadowAlpha = 0.33f;
// Short of white, so that a boss under steady fire still shows its shape.
constexpr float kFlashAlpha = 0.75f;

}  // namespace

QM_REGISTER(Sprite);
QM_REGISTER(SpriteAnimation);

void Sprite::Describe(Fields& fields) {
    PictureRenderer::Describe(fields);
    fields.Add("flipX", flipX);
    fields.Add("flipY", flipY);
    fields.Add("size", size);
    fields.Add("shadow", shadow);
    fields.Operation("Flash", [this] { Flash(); });
}

void Sprite::Preload() const {
    KeepMasksIfDrawn();
    PictureRenderer::Preload();
}

void Sprite::KeepMasksIfDrawn() const {
    if (mayFlash || shadow > 0) picture().KeepMasks();
}

void Sprite::OnDisable() {
    PictureRenderer::OnDisable();
    // Without this, a sprite enabled again soon afterwards would go on with its old flash.
    flashEnd = 0;
}

void Sprite::MayFlash() {
    mayFlash = true;
    KeepMasksIfDrawn();
}

void Sprite::Flash(float seconds) {
    MayFlash();
    flashSeconds = seconds;
    flashEnd = Time::Now() + seconds;
}

Rect Sprite::LocalBounds() const {
    if (!picture()) return {};
    const Vec2 scale = size == Vec2(0, 0) ? Vec2(1 / kUnitsPerWorldUnit) : size / picture().size();
    const Rect bounds = picture().bounds();
    return {bounds.min * scale, bounds.max * scale};
}

bool Sprite::IsOnScreen() const {
    const Ref<Camera> camera = Camera::Main();
    return camera && camera->WorldBounds().Overlaps(WorldBounds());
}

void Sprite::Draw(DrawList& list, const Affine& view) {
    const Affine toScreen = ToScreen(view);
    DrawAs(list, toScreen, {color(), blend()});
    // Falls from 1 to 0: with 0.05 of 0.1 seconds left it is 0.5, which gives the silhouette 0.375
    // of the sprite's alpha.
    const float flash = Clamp01(Ratio(static_cast<float>(flashEnd - Time::Now()), flashSeconds));
    if (flash > 0)
        DrawAs(list, toScreen, {kWhite.WithAlpha(flash * kFlashAlpha * alpha()), Blend::Silhouette});
}

void Sprite::DrawShadow(DrawList& list, const Affine& view) {
    if (shadow <= 0) return;
    Affine toScreen = ToScreen(view);
    // Added in screen space, after the node's rotation, so that the shadow falls the same way
    // however the sprite turns.
    toScreen.origin += kShadowOffset * (shadow * UniformScale(toScreen));
    DrawAs(list, toScreen, {kBlack.WithAlpha(kShadowAlpha * alpha()), Blend::Shadow});
}

void Sprite::DrawAs(DrawList& list, Affine toScreen, Paint paint) const {
    if (!picture()) return;
    KeepMasksIfDrawn();
    if (flipX) toScreen.x = -toScreen.x;
    if (flipY) toScreen.y = -toScreen.y;
    list.Sliced(picture(), toScreen, LocalBounds(), paint, 1 / kUnitsPerWorldUnit);
}

void SpriteAnimation::Describe(Fields& fields) {
    fields.Require("frames", frames);
    fields.Add("framesPerSecond", framesPerSecond);
    fields.Add("loop", loop);
    fields.Add("onFinished", onFinished);
}

void SpriteAnimation::OnEnable() {
    sprite = Get<Sprite>();
    position = 0;
    sprite->SetPicture(frames.at(0));
}

void SpriteAnimation::OnUpdate() {
    const auto length = static_cast<float>(frames.size());
    // A run that does not loop stays past its end, so onFinished is emitted once for each
    // enabling.
    if (position >= length) return;
    position += Time::Delta() * framesPerSecond;
    if (loop) position = Repeat(position, length);
    // The last step can overshoot: with 10 frames, 9.8 + 0.4 gives 10.2, and the index is held at
    // 9.
    sprite->SetPicture(frames.at(std::min(ToInt(position), Count(frames) - 1)));
    if (position >= length) onFinished.Emit();
}

}  // namespace qm
