#pragma once

#include "engine/scene/component.h"

namespace qm {

class TiledSprite;

// A cloud layer: covers the view with the one-unit tiled sprite on its node, and scrolls it at the map's
// speed.
class FullWidthScrollClound : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void CoverView();

    Vec2 scrollSpeed{0, 0};  // in tiles a second
    Ref<TiledSprite> quad;
    Vec2 savedOffset{0, 0};
    Vec2 currentOffset{0, 0};
};

}  // namespace qm
