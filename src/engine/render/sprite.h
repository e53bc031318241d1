#pragma once

#include "engine/render/picture_renderer.h"

namespace qm {

// Shows one picture in the world, with its pivot on the node.
class Sprite : public PictureRenderer {
public:
    static constexpr float kFlashSeconds = 0.1f;

    void Describe(Fields& fields) override;
    void OnCreate() override { KeepMasksIfDrawn(); }
    void OnDisable() override;
    void Preload() const override;
    void Draw(DrawList& list, const Affine& view) override;
    void DrawShadow(DrawList& list, const Affine& view) override;

    // Turns white and fades back, as a hit does.
    void Flash(float seconds = kFlashSeconds);
    // Says ahead that it will flash, so that the first flash finds its sheet's masks made.
    void MayFlash();

    Rect LocalBounds() const;
    Rect WorldBounds() const { return LocalBounds().Transformed(node->WorldMatrix()); }
    // Whether any of it lies in the main camera's view.
    bool IsOnScreen() const;

    bool flipX = false;
    bool flipY = false;
    Vec2 size{0, 0};   // in world units, keeping a nine-slice's borders; zero is the picture's own size
    float shadow = 0;  // its height above the ground: 1 for an aircraft, 0.15 for a tank, 0 for no shadow

private:
    void DrawAs(DrawList& list, Affine toScreen, Paint paint) const;
    // Only a flash or a shadow draws from the masks, which the interface's sheets are spared.
    void KeepMasksIfDrawn() const;
    // A plane's evolution, say, set after the sprite was made and announced its flashes: its sheet needs the
    // masks as well, before its first drawing.
    void OnPictureChanged() override { KeepMasksIfDrawn(); }

    bool mayFlash = false;

    double flashEnd = 0;
    float flashSeconds = kFlashSeconds;
};

// Runs the node's sprite through a list of pictures, from the first whenever it is enabled.
class SpriteAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

    std::vector<Picture> frames;
    float framesPerSecond = 24;
    bool loop = true;
    Signal<> onFinished;  // when it does not loop; the last picture stays

private:
    Ref<Sprite> sprite;
    float position = 0;  // in frames
};

}  // namespace qm
