#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace qm {

class BackGroundControler;
class LevelEnviroment;
class TiledSprite;

// Sets the pace of the ground under a battle. It drives the sprite background when the scene has one, and
// otherwise scrolls the tiled sprite on its own node, whose scale is the size of one tile.
class FullWidthScroller : public Component {
public:
    // Ahead of the mode controllers, which choose the environment as they are created.
    static constexpr int kOrder = -50;
    static inline Ref<FullWidthScroller> instance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    Picture texture() const;
    void SetTexture(Picture texture);
    // Takes the texture and replaces the sprite background, before the battle or during it.
    void ShowEnvironment(const LevelEnviroment& environment);
    void SetupBGScale();

    // These three take effect with the next frame. A stop holds until one of the other two ends it.
    void StopScrollMap() { stopScroll = true; }
    void ContinueScrollMap();
    void FasterScrollMap(float speed);
    // Runs at a multiple of the scene's speed, until told to continue.
    void ChangeSpeed(float speedIndex) { scrollSpeed.y = cachedScrollSpeed.y * speedIndex; }

    void BackGroundChangeColor(float value);
    void ResetBackGroundForTest();

    Vec2 scrollSpeed{0, 0.035f};  // in tiles a second
    float mapSpeed = 1;
    int laserCount = 0;  // the lasers that are darkening the ground
    bool stopScroll = false;
    bool continueScroll = false;
    Ref<BackGroundControler> backgroundController;

private:
    void FollowRequests();

    Ref<TiledSprite> Quad() const;

    Vec2 cachedScrollSpeed{0, 0};
    bool fasterScroll = false;
    float speedFaster = 0;
    Vec2 savedOffset{0, 0};
    Vec2 currentOffset{0, 0};
};

// A texture offset one frame later.
Vec2 Scrolled(Vec2 offset, Vec2 tilesPerSecond);

}  // namespace qm
