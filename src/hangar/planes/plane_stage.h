#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class BulletSpawner;
class Player;
class Sprite;

// Shows what a model's guns fire, at their own pace, fans and speeds. Real bullets belong to the battle's
// world; these are only their pictures, which fly inside this node and fade out.
class GunfireDisplay : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("range", range); }
    void OnUpdate() override;

    void SetGuns(std::vector<Ref<BulletSpawner>> guns);

private:
    struct Barrel {
        Ref<BulletSpawner> gun;
        float wait = 0;
        int volley = 0;
    };
    struct Tracer {
        Ref<Sprite> sprite;
        float speed = 0;
        float rangeLeft = 0;  // At 0 it is free for the next shot.
    };

    void Fire(Barrel& barrel);
    Tracer& FreeTracer();

    float range = 1;  // In world units.
    std::vector<Barrel> barrels;
    std::vector<Tracer> tracers;
};

// Where a screen shows a plane: its battle model, hovering and, with a `gunfire`, firing.
class PlaneStage : public Component {
public:
    void Describe(Fields& fields) override;

    // The model is made anew only for another plane.
    void Show(int plane, int tier);
    void Clear();

private:
    Ref<Node> holder;
    Ref<GunfireDisplay> gunfire;
    Ref<Player> airplane;
    int shownPlane = 0;
};

}  // namespace qm
