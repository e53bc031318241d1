/*
 * Steers a plane on each fixed step by taking the first answer that is not negligible: a dodge, a
 * turn away from a wall, then an approach to a goal. The goal is a firing spot below an enemy, or
 * else a pickup or a roaming point, and TurnedInward corrects the result at the edges of the
 * flight area. The chosen enemy and item are cached between steps. The same step watches the
 * connection, and a loss found again after a wait ends the fight for the human player.
 */
#include "battle/player/ai_controller.h"

#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "battle/player/units/play_area.h"
#include "core/popups/info_popup.h"
#include "data/constants.h"
#include "engine/physics/collider.h"
#include "engine/physics/steering.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "platform/device.h"

namespace qm {
namespace {

constexpr float kLowestNewTarget = -3;
constexpr float kLowestKeptTarget = -2;
constexpr float kCrowdedDistance = 0.5f;
constexpr float kReconnectSeconds = 5;
constexpr int kOfflineDamage = 100000;

bool IsNegligible(Vec2 vector) {
    // The limit is a squared length, so vectors shorter than 0.005 count as zero.
    return SquaredLength(vector) < 2.5e-5f;
}

bool IsOnScreen(Ref<Node> node) {
    return node && node->IsActive() && IsInside(PlayArea(), node->Position());
}

// Of the tagged nodes that qualify, the one most nearly above or below `x`.
Node* NearestColumn(std::string_view tag, float x, FunctionRef<bool(Node*)> qualifies) {
    // Only the horizontal gap is compared, height plays no part, and on a tie the first node found
    // is kept.
    const auto gap = [x](const Node* node) { return std::abs(node->Position().x - x); };
    Node* nearest = nullptr;
    for (Node* node : Scenes::WithTag(tag)) {
        if (qualifies(node) && (nearest == nullptr || gap(node) < gap(nearest))) nearest = node;
    }
    return nearest;
}

}  // namespace

QM_REGISTER(AIController);

Vec2 AIController::RandomTarget() {
    // Drawn in its own statement because C++ leaves the order of evaluating call arguments open;
    // this way x is drawn before y.
    const int x = Random::Int(-2, 2);
    return Vec2(x, Random::Int(-3, 1));
}

Vec2 AIController::FirePos(Vec2 target) {
    // A target at y 4 gives a height of -0.375 and one at y 0 gives -3.375. A target at y -3 would
    // give -5.625, which is held at -4.5.
    return {Clamp(target.x, -2.5f, 2.5f), std::max((target.y - 4.5f) * 0.75f, -4.5f)};
}

void AIController::Describe(Fields& fields) {
    fields.Add("maxSensorRadius", maxSensorRadius);
    fields.Add("minSensorRadius", minSensorRadius);
    fields.Add("totalLevelSensor", totalLevelSensor);
    fields.Require("steeringBasics", steeringBasics);
    fields.Require("colAvoid", colAvoid);
    fields.Require("wallAvoid", wallAvoid);
    fields.Require("colAvoidSensor", colAvoidSensor);
}

void AIController::OnEnable() {
    area = PlayerController::FlightArea();
    rndTarget = RandomTarget();
    pause = false;
    SetFlying(true);
}

void AIController::SetFlying(bool flying) {
    if (steeringBasics) steeringBasics->SetEnabled(flying);
    if (colAvoidSensor) colAvoidSensor->Get<Collider>()->SetEnabled(flying);
}

void AIController::UpdateSensor(int level) {
    // With the default fields, level 0 gives a radius of 3 and level 9 gives 7.
    const float radius = Lerp(minSensorRadius, maxSensorRadius, Ratio(level, totalLevelSensor));
    colAvoidSensor->Get<CircleCollider>()->SetRadius(radius);
}

void AIController::OnFixedStep() {
    if (pause) return steeringBasics->Steer({0, 0});
    // IsRunning keeps a single wait going while the device stays offline. Only a connection that
    // is still missing when the wait ends clears internetConnect.
    if (!CheckInternet() && !goCheckInternet.IsRunning()) goCheckInternet = Run(TimeToReconnect());
    if (!internetConnect) return GiveUpOffline();
    steeringBasics->Steer(TurnedInward(Steering()));
}

Vec2 AIController::Steering() {
    if (const Vec2 dodge = colAvoid->Steering(colAvoidSensor->targets()); !IsNegligible(dodge)) return dodge;
    if (const Vec2 turn = wallAvoid->Steering(); !IsNegligible(turn)) return turn;

    Vec2 goal = NeareastEnemy();
    // NeareastEnemy answers with the plane's own position when it has no spot to offer, so a goal
    // this close means "no enemy" as well as "already there".
    if (IsNegligible(goal - node->Position())) goal = findItem ? NeareastItem() : rndTarget;
    const Vec2 approach = steeringBasics->Arrive(goal);
    // An approach that asks for no push means there is nowhere left to go, so the next step gets a
    // new point to roam to.
    if (IsNegligible(approach)) rndTarget = RandomTarget();
    return approach;
}

Vec2 AIController::TurnedInward(Vec2 acceleration) const {
    for (const int axis : {0, 1}) {
        // At or past an edge only the sign is changed: on the left edge an x of -2 becomes 2,
        // while one already pointing inward stays as it is.
        if (node->Position()[axis] <= area.min[axis]) acceleration[axis] = std::abs(acceleration[axis]);
        if (node->Position()[axis] >= area.max[axis]) acceleration[axis] = -std::abs(acceleration[axis]);
    }
    return acceleration;
}

Vec2 AIController::NeareastEnemy() {
    // While this holds, the scan of all enemies is skipped and the plane follows the moving
    // target.
    if (IsOnScreen(cachedTarget) && cachedTarget->Position().y >= kLowestKeptTarget) {
        return FirePos(cachedTarget->Position());
    }
    cachedTarget = NearestColumn(Constants::kTagEnemy, node->Position().x,
                                 [](Node* enemy) { return enemy->Position().y >= kLowestNewTarget; });
    if (!cachedTarget) return RandomTarget();

    const Vec2 spot = FirePos(cachedTarget->Position());
    for (const Node* enemy : Scenes::WithTag(Constants::kTagEnemy)) {
        // An enemy within half a unit of the firing spot makes it unusable. The target is dropped
        // and the own position returned, which sends Steering on to an item or to roaming.
        if (Distance(enemy->Position(), spot) >= kCrowdedDistance) continue;
        cachedTarget = nullptr;
        return node->Position();
    }
    return spot;
}

Vec2 AIController::NeareastItem() {
    // An item is kept until it goes inactive or leaves the screen, even if another comes nearer
    // meanwhile.
    if (!IsOnScreen(cachedItem)) {
        cachedItem = NearestColumn(Constants::kTagItem, node->Position().x,
                                   [](Node* item) { return IsOnScreen(item); });
    }
    return cachedItem ? cachedItem->Position() : node->Position();
}

bool AIController::CheckInternet() {
    return Device::IsReachable();
}

Routine AIController::TimeToReconnect() {
    co_await Seconds(kReconnectSeconds);
    if (!CheckInternet()) internetConnect = false;
}

void AIController::GiveUpOffline() {
    // The damage goes to the plane tagged as the player, not to the one this controller flies.
    if (const Ref<Node> human = Scenes::FindWithTag(Constants::kTagPlayer))
        human->Get<Player>()->Hit(kOfflineDamage);
    InfoPopup::Open({.title = "", .description = Localize("no_internet")});
    // Pausing makes the next step return early, so the hit and the popup are not repeated.
    pause = true;
}

}  // namespace qm
