// The "autopilot" command: a bot that plays battles by touch, about as well as a practised person. It looks
// at the screen a few times a second, is slow to notice what is new, misjudges speeds, and now and then looks
// away.

#include <algorithm>
#include <optional>

#include "battle/flow/hud/progress_button.h"
#include "battle/player/guns/laser_bullet.h"
#include "battle/player/pickups/currency_buff.h"
#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "data/constants.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/ui/probe.h"
#include "playtest/driver.h"
#include "playtest/flight_plan.h"

namespace qm {
namespace {

using namespace Constants;

// Steering and pressing use separate fingers, so a skill can be used without lifting the thumb
// that flies the plane.
constexpr int kSteeringFinger = 1;
constexpr int kButtonFinger = 2;
constexpr Vec2 kThumbRest{0.5f, 0.25f};  // Of the view.

constexpr int kFramesPerLook = 9;
// A multiple of the look interval, so unless a lapse skips the look, skills are judged on a fresh
// view of the battle.
constexpr int kFramesPerSkillCheck = 5 * kFramesPerLook;
constexpr float kSight = 4.5f;
constexpr float kNoticeChance = 0.45f;  // At each look.
constexpr int kAttentionSpan = 8;
constexpr float kLapseChance = 0.07f;
constexpr float kLapseSeconds = 0.6f;
constexpr float kSpeedMisjudgement = 0.25f;
constexpr float kHandShake = 0.14f;
constexpr float kHandResponse = 0.35f;  // The share of the remaining way that the thumb covers in a frame.

constexpr float kCruiseHeight = -3.2f;
constexpr float kShotSpeed = 13;
constexpr float kHighestFetch = 0.5f;  // It waits for pickups to fall this far.
constexpr float kCoinDetour = 2.2f;
constexpr float kBeamRadius = 0.2f;

constexpr int kCrowd = 3;
constexpr float kHurt = 0.7f;
constexpr float kTrapped = 0.6f;

constexpr LayerMask kHarmful =
    LayerBit(kLayerEnemy) | LayerBit(kLayerEnemyBullet) | LayerBit(kLayerEnemyBulletHitable);

// Fly runs once a frame. Every ninth frame Look takes in the battle and leaves a plan, and in the
// frames between Steer follows that plan, however old it has become. Skills are chosen from what
// the last look found. All actions go out as queued touches, as a player's would.
class Autopilot : public Object {
public:
    Autopilot() { Engine::On(Phase::Layout).Connect(this, &Autopilot::Fly); }

    bool engaged = false;

private:
    void Fly() {
        // Comes before the early return, so a button pressed in one frame is released in the next
        // even if the battle has just ended or been paused.
        if (buttonDown) Input::QueueTouchUp(kButtonFinger, *std::exchange(buttonDown, std::nullopt));
        const Ref<Player> plane = PlayerController::Instance ? PlayerController::Instance->player : nullptr;
        if (!engaged || !plane || !plane->isFiring() || Time::Scale() == 0) return Lift();

        // Without a thumb on the screen the last plan may be long out of date, so a new touch
        // begins with a look instead of waiting for the ninth frame.
        if (!thumb || Time::Frame() % kFramesPerLook == 0) Look(plane->node->Position());
        if (Time::Frame() % kFramesPerSkillCheck == 0) UseSkills(*plane);
        Steer(plane->node->Position());
    }

    // ---- The hand

    void Lift() {
        // Emptying thumb as it is lifted makes further calls harmless and tells Steer to put it
        // down afresh.
        if (thumb) Input::QueueTouchUp(kSteeringFinger, *std::exchange(thumb, std::nullopt));
    }

    void Steer(Vec2 position) {
        const Camera& camera = *Camera::Main();
        if (!thumb) {
            thumb = camera.ScreenRect().At(kThumbRest);
            // The first frame only sets the thumb down; movement starts with the next one.
            return Input::QueueTouchDown(kSteeringFinger, *thumb);
        }
        // Covers a share of the remaining way, so the plane slows as it arrives, but never more
        // than FlightPlan::kSpeed allows in one frame. The thumb then moves by the same step on
        // the screen, wherever it rests, and need not be on the plane.
        const Vec2 next = MoveTowards(position, Lerp(position, plan.destination, kHandResponse),
                                      FlightPlan::kSpeed * Time::kFrame);
        *thumb += camera.WorldToScreen(next) - camera.WorldToScreen(position);
        // A thumb that has wandered off the view is lifted, and the next frame starts again from
        // the resting place.
        if (!camera.ScreenRect().Contains(*thumb)) return Lift();
        Input::QueueTouchMove(kSteeringFinger, *thumb);
    }

    void UseSkills(const Player& plane) {
        for (const auto& button :
             PlayerController::Instance->skillPanel->GetAllInChildren<ProgressButton>()) {
            if (!button->interactable() || !IsTimeFor(button->node->name, plane)) continue;
            // The point to touch comes from the probe's list of buttons, so a skill whose button
            // is not in it is left alone. At most one is pressed at each check.
            for (const Probe::Target& target : Probe::Buttons()) {
                if (target.node != button->node) continue;
                buttonDown = target.point;
                return Input::QueueTouchDown(kButtonFinger, target.point);
            }
        }
    }

    bool IsTimeFor(std::string_view skill, const Player& plane) const {
        if (skill == "RepairTurbine") return plane.healthRatio() < kHurt;
        if (skill == "PhantomWing") return plan.danger > kTrapped;
        // Any other skill is kept for a boss or for at least three enemies.
        return bossInSight || enemiesInSight >= kCrowd;
    }

    // ---- The eye

    void Look(Vec2 position) {
        // While it looks away the old plan stays in force, so it flies on towards a place that may
        // no longer be good.
        if (Time::Now() < distractedUntil) return;
        // The lapse begins after this look, which is still completed.
        if (random.Float() < kLapseChance) distractedUntil = Time::Now() + kLapseSeconds;

        Situation situation{position, ChooseGoal(position), PlayerController::FlightArea(),
                            WatchBodies(position)};
        // Added after the bodies were cut down to the attention span, so beams are never crowded
        // out and need no time to be noticed.
        AddBeams(situation.threats);
        plan = PlanFlight(situation);
        // The shake comes after planning, so the plan's danger is that of the spot it meant to
        // reach.
        plan.destination += random.InsideUnitCircle() * kHandShake;
    }

    // The nearest of the bullets and planes that it had noticed by the look before this one.
    std::vector<Threat> WatchBodies(Vec2 position) {
        std::vector<Threat> threats;
        // The list is built anew at each look, so a body that leaves its sight is forgotten and
        // has to be noticed again when it returns.
        const std::vector<Ref<Collider>> known = std::exchange(noticed, {});
        for (const Ref<Collider>& body : Physics::OverlapCircle(position, kSight, kHarmful)) {
            if (body.As<EdgeCollider>()) continue;
            const bool isKnown = std::find(known.begin(), known.end(), body) != known.end();
            if (isKnown) threats.push_back(SizeUp(*body));
            // A newly noticed body becomes a threat only at the next look. With a chance of 0.45,
            // about 30 in 100 are still unnoticed after two looks (0.55 * 0.55).
            if (isKnown || random.Float() < kNoticeChance) noticed.push_back(body);
        }
        std::stable_sort(threats.begin(), threats.end(), [&](const Threat& a, const Threat& b) {
            return a.GapTo(position) < b.GapTo(position);
        });
        if (Count(threats) > kAttentionSpan) threats.resize(kAttentionSpan);
        return threats;
    }

    // A body is taken for the longest capsule that its box holds.
    Threat SizeUp(const Collider& collider) {
        const Rect box = collider.bounds();
        // A box from (0, 0) to (1, 3) gives a radius of 0.5 and a line from (0.5, 0.5) to (0.5,
        // 2.5). For a square both ends meet and the capsule is a circle.
        const float radius = std::min(box.width(), box.height()) / 2;
        // The error is at most a quarter of the body's speed, in any direction, so a body at rest
        // is judged exactly.
        const Vec2 error = random.InsideUnitCircle() * (Length(collider.velocity()) * kSpeedMisjudgement);
        return {box.min + radius, box.max - radius, radius, collider.velocity() + error};
    }

    // By their lines rather than their colliders, so that a warning counts too.
    static void AddBeams(std::vector<Threat>& threats) {
        for (const Node* bullet : Scenes::WithTag(kTagEnemyBullet)) {
            const Ref<LaserBullet> beam = bullet->Get<LaserBullet>();
            if (!beam) continue;
            const std::vector<Vec2>& points = beam->lineRenderer->points;
            for (size_t i = 1; i < points.size(); ++i) {
                threats.push_back(
                    {bullet->ToWorld(points[i - 1]), bullet->ToWorld(points[i]), kBeamRadius, {0, 0}});
            }
        }
    }

    // Power-ups come first, then a line of fire, then coins.
    Vec2 ChooseGoal(Vec2 position) {
        // Called even when a power-up will decide the goal, because it also counts the enemies and
        // looks for a boss, which IsTimeFor relies on.
        const std::optional<float> aim = ChooseAim(position);
        if (const auto powerUp = NearestPickup(position, false)) return *powerUp;
        const std::optional<Vec2> coin = NearestPickup(position, true);
        // With an enemy to shoot at, a coin is worth it only if it is low, below -2.2, and less
        // than 2.2 away.
        if (coin && (!aim || (coin->y < kCruiseHeight + 1 && Distance(*coin, position) < kCoinDetour)))
            return *coin;
        return {aim.value_or(0), kCruiseHeight};
    }

    // The x at which shots will meet the enemy that is easiest to line up with, or about to get away.
    std::optional<float> ChooseAim(Vec2 position) {
        std::optional<float> aim;
        float lowest = 0;
        enemiesInSight = 0;
        bossInSight = false;
        for (const Node* node : Scenes::WithTag(kTagEnemy)) {
            const Ref<Airplane> enemy = node->Get<Airplane>();
            const float above = node->Position().y - position.y;
            if (!enemy || !enemy->isVisible() || enemy->isDead() || above < 0) continue;
            // Counted before the collider is checked, so an enemy that cannot be hit yet matters
            // for the skills but is not aimed at.
            ++enemiesInSight;
            bossInSight |= enemy->airplaneType == AirplaneType::Boss;

            const Ref<Collider> body = node->Get<Collider>();
            if (!body || !body->IsLive()) continue;
            // Leads the target: for an enemy 6.5 above that moves sideways at 2, a shot needs 6.5
            // / 13 = 0.5 seconds, so it aims 1 ahead.
            const float x = node->Position().x + body->velocity().x * above / kShotSpeed;
            // Height counts for a third of sideways distance, so an enemy 6 above and 1 aside
            // costs 3, more than one 1 above and 2.5 aside. Low enemies, soon past the plane, are
            // thus preferred.
            const float effort = std::abs(x - position.x) + above / 3;
            if (aim && effort >= lowest) continue;
            aim = x;
            lowest = effort;
        }
        return aim;
    }

    static std::optional<Vec2> NearestPickup(Vec2 position, bool currency) {
        std::optional<Vec2> nearest;
        for (const Node* item : Scenes::WithTag(kTagItem)) {
            const Vec2 at = item->Position();
            if (at.y > kHighestFetch || (nearest && Distance(at, position) >= Distance(*nearest, position)))
                continue;
            // Whatever lacks a CurrencyBuff counts as a power-up.
            if (static_cast<bool>(item->Get<CurrencyBuff>()) == currency && item->Get<Collider>()->IsLive())
                nearest = at;
        }
        return nearest;
    }

    // Seeded by the engine, so the same seed brings the same sequence of slips and errors.
    RandomSource random{Engine::Seed()};
    std::optional<Vec2> thumb;
    std::optional<Vec2> buttonDown;
    std::vector<Ref<Collider>> noticed;
    double distractedUntil = 0;
    FlightPlan plan;
    int enemiesInSight = 0;
    bool bossInSight = false;
};

void SwitchAutopilot(Driver& driver, const Words& words, Json&) {
    if (words[1] != "on" && words[1] != "off") Fail("the autopilot is either on or off");
    driver.host.Running();
    // Switching it off leaves the thumb where it is; the next Fly sees the flag and lifts it.
    RunState<Autopilot>().engaged = words[1] == "on";
}

// Its initialisation registers the command as the program starts, so nothing has to refer to this
// constant.
const bool kRegistered = Driver::Register({{"autopilot", SwitchAutopilot}});

}  // namespace
}  // namespace qm
