/*
 * Scrolls two copies of a background towards endPosition and puts a copy that has arrived back
 * above the other. GenerateBG makes the copies and records their colours; ChangeScale has to
 * follow, as it sets their size and both ends of the course.
 */
#include "battle/flow/background/back_ground_controler.h"

#include "battle/enemies/movement/base_move.h"
#include "engine/render/picture_renderer.h"

namespace qm {
namespace {

// Local units for one unit of the scroller's scale, and of its speed.
constexpr float kUnitsPerScale = 128;
constexpr float kUnitsPerTile = 20000.0f / 7;

}  // namespace

QM_REGISTER(BackGroundControler);

void BackGroundControler::OnStart() {
    if (instance) return Destroy(node);
    instance = this;
}

void BackGroundControler::OnUpdate() {
    if (!HasBackground()) return;
    for (const auto& [copy, other] : {std::pair(bg1, bg2), std::pair(bg2, bg1)}) {
        // MoveTowards stops exactly on its target, so equality is enough. At scale.y 10 the course
        // runs from 1280 to -1280; when one copy arrives, the other is at 0 and the first goes to
        // 1280.
        if (copy->LocalPosition() == endPosition)
            copy->SetLocalPosition(startPosition + other->LocalPosition());
    }
    for (const Ref<Node> copy : {bg1, bg2}) {
        copy->SetLocalPosition(MoveTowards(copy->LocalPosition(), endPosition, Time::Delta() * speed));
    }
}

void BackGroundControler::GenerateBG(Ref<Node> background) {
    bg1 = Instantiate(background, node);
    bg2 = Instantiate(background, node);
    layers.clear();
    for (const Ref<Node> copy : {bg1, bg2}) {
        for (const auto renderer : copy->GetAllInChildren<PictureRenderer>())
            layers.push_back({renderer, renderer->color()});
    }
}

void BackGroundControler::DestroyOldMap() {
    for (Ref<Node>* copy : {&bg1, &bg2}) {
        if (*copy) (*copy)->SetActive(false);
        // Leaves both references null, so OnUpdate does nothing until GenerateBG runs again.
        Destroy(std::exchange(*copy, nullptr));
    }
    layers.clear();
}

void BackGroundControler::ChangeScale(Vec2 scale) {
    if (!HasBackground()) return;
    startPosition = {0, scale.y * kUnitsPerScale};
    endPosition = -startPosition;
    bg1->SetLocalScale(scale * kUnitsPerScale);
    bg2->SetLocalScale(scale * kUnitsPerScale);
    bg1->SetLocalPosition({0, 0});
    bg2->SetLocalPosition(startPosition);
}

void BackGroundControler::ChangeSpeed(float scrollSpeed) {
    speed = scrollSpeed * kUnitsPerTile;
    // The first speed set stays the reference for the ground units: at half of it they move at
    // 0.245.
    if (!cacheSpeed) cacheSpeed = speed;
    if (tanksParentMove) tanksParentMove->speed = Ratio(speed, *cacheSpeed) * kGroundSpeed;
}

void BackGroundControler::BackGroundChangeColor(float value) {
    // Starts from the recorded colour, so repeated calls do not add up: 0.5 twice still gives
    // half.
    for (const Layer& layer : layers) layer.renderer->SetColor(layer.color * Color{value, value, value, 1});
}

}  // namespace qm
