/*
 * Scrolls the map, either by moving the offset of its own tiled sprite or, with a
 * backgroundController, by handing the speed to that. Requests to stop, continue or speed up are
 * flags that FollowRequests turns into scrollSpeed.y at the next update, before the speed is used.
 */
#include "battle/flow/background/full_width_scroller.h"

#include "battle/flow/background/back_ground_controler.h"
#include "data/data_signals.h"
#include "data/player_prefs_manager.h"
#include "data/stage/level_enviroment.h"
#include "engine/render/tiled_sprite.h"
#include "engine/scene/scenes.h"

namespace qm {
namespace {

constexpr float kAcceleration = 0.2f;  // tiles a second, each second
constexpr Vec2 kEditorOffset{0, 0.14f};

}  // namespace

QM_REGISTER(FullWidthScroller);

Vec2 Scrolled(Vec2 offset, Vec2 tilesPerSecond) {
    // Whole tiles are dropped, as the pattern repeats after one: 0.95 plus 0.1 gives 0.05, and
    // 0.05 minus 0.1 gives 0.95.
    return glm::fract(offset + tilesPerSecond * Time::Delta());
}

void FullWidthScroller::Describe(Fields& fields) {
    fields.Add("scrollSpeed", scrollSpeed);
    fields.Add("backgroundController", backgroundController);
}

void FullWidthScroller::OnCreate() {
    if (instance) return Destroy(node);
    instance = this;
    DataSignals::Instance().mapSpeedChanged.Connect(this, [this](float speed) { mapSpeed = speed; });
}

void FullWidthScroller::OnStart() {
    // The signal reports only changes, so the value in force at the start is read here.
    mapSpeed = PlayerPrefsManager::mapSpeed();
    cachedScrollSpeed = scrollSpeed;
    speedFaster = scrollSpeed.y;
    laserCount = 0;
    stopScroll = continueScroll = fasterScroll = false;
    SetupBGScale();
}

void FullWidthScroller::OnUpdate() {
    FollowRequests();
    // Under a sprite background the quad would only cost a screenful of drawing.
    Quad()->SetVisible(!backgroundController || !backgroundController->HasBackground());
    if (backgroundController) return backgroundController->ChangeSpeed(mapSpeed * scrollSpeed.y);
    currentOffset = Scrolled(currentOffset, scrollSpeed * mapSpeed);
    Quad()->offset = currentOffset;
}

void FullWidthScroller::OnDisable() {
    Quad()->offset = savedOffset;
}

void FullWidthScroller::FollowRequests() {
    // Holds the speed at 0 every frame until ContinueScrollMap or FasterScrollMap clears the flag,
    // whereas continueScroll is used up in one frame.
    if (stopScroll) scrollSpeed.y = 0;
    if (std::exchange(continueScroll, false)) scrollSpeed.y = cachedScrollSpeed.y;
    if (fasterScroll) {
        // Climbs by 0.2 a second, so going from 0 to 0.5 takes 2.5 seconds. A target below the
        // current speed is taken at once, and the flag then clears.
        scrollSpeed.y = std::min(speedFaster, scrollSpeed.y + kAcceleration * Time::Delta());
        fasterScroll = scrollSpeed.y < speedFaster;
    }
}

Ref<TiledSprite> FullWidthScroller::Quad() const {
    return Get<TiledSprite>();
}

Picture FullWidthScroller::texture() const {
    return Quad()->picture();
}

void FullWidthScroller::SetTexture(Picture texture) {
    Quad()->SetPicture(std::move(texture));
}

void FullWidthScroller::ShowEnvironment(const LevelEnviroment& environment) {
    SetTexture(environment.background);
    if (!backgroundController) return;
    // The old copies go first because GenerateBG overwrites the references to them. SetupBGScale
    // comes last because ChangeScale does nothing until the new copies exist.
    backgroundController->DestroyOldMap();
    backgroundController->GenerateBG(environment.prefabBG);
    SetupBGScale();
}

void FullWidthScroller::SetupBGScale() {
    if (Scenes::ActiveName() == "Test") return;
    savedOffset = Quad()->offset;
    currentOffset = {0, 0};
    if (!backgroundController) return;
    backgroundController->ChangeScale(node->LocalScale());
    backgroundController->ChangeSpeed(scrollSpeed.y);
    Quad()->offset = {0, 0};
}

void FullWidthScroller::ContinueScrollMap() {
    stopScroll = false;
    continueScroll = true;
}

void FullWidthScroller::FasterScrollMap(float speed) {
    stopScroll = false;
    fasterScroll = true;
    // May differ from the cached speed, which a later ContinueScrollMap brings back.
    speedFaster = speed;
}

void FullWidthScroller::BackGroundChangeColor(float value) {
    if (backgroundController) backgroundController->BackGroundChangeColor(value);
}

void FullWidthScroller::ResetBackGroundForTest() {
    currentOffset = kEditorOffset;
}

}  // namespace qm
