#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class BaseMove;
class PictureRenderer;

// The sprite background: two copies of an environment's template that move down and leapfrog each other.
class BackGroundControler : public Component {
public:
    // How fast ground units sink with the ground at its first speed, in world units a second.
    static constexpr float kGroundSpeed = 0.49f;
    static inline Ref<BackGroundControler> instance;

    void OnStart() override;
    void OnUpdate() override;

    // The template is one unit square.
    void GenerateBG(Ref<Node> background);
    void DestroyOldMap();
    bool HasBackground() const { return bg1 && bg2; }

    // Sizes the copies and puts them back at the start.
    void ChangeScale(Vec2 scale);
    void ChangeSpeed(float scrollSpeed);
    // 1 is full daylight, 0 black.
    void BackGroundChangeColor(float value);

    Ref<BaseMove> tanksParentMove;  // carries the ground units

private:
    struct Layer {
        Ref<PictureRenderer> renderer;
        Color color;  // as the template has it
    };

    Ref<Node> bg1, bg2;
    std::vector<Layer> layers;
    Vec2 startPosition{0, 0}, endPosition{0, 0};
    float speed = 0;  // in local units a second
    std::optional<float> cacheSpeed;
};

}  // namespace qm
