/*
 * Runs a beam as a chain of routines. OnEnable resets the line, the collider and the parts and
 * starts Beam, which waits a tick, may warn, and then either fires a burst or grows the line while
 * Follow lays it out again at each step. ReturnToPool ends both paths: an animated beam first
 * narrows in Shrink, and Recall then hands it to the base class. UpdatePosition gives the line and
 * the edge collider the same points, so what is drawn and what hits share one shape.
 */
#include "battle/player/guns/laser_bullet.h"

#include "battle/flow/background/full_width_scroller.h"
#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/pets/pet_skills.h"
#include "battle/player/units/play_area.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"

namespace qm {

namespace {

constexpr float kTick = 0.01f;
constexpr float kWidthPerTick = 0.05f;
constexpr float kThinnest = 0.01f;
constexpr float kWarningWidth = 0.05f;
constexpr float kMarkerSeconds = 1;
constexpr float kMarkerInset = 0.1f;  // Of the view.

// A free beam ends this far from the centre of the world, measured along its heading.
constexpr float kReach = 6;
constexpr float kPreviewReach = 4;
constexpr float kRayLength = 10;
constexpr float kZigzagLength = 7;
constexpr float kPetWidening = 1.5f;
constexpr float kDimmedGround = 0.5f;

void Show(Ref<Node> part, bool shown) {
    if (part) part->SetActive(shown);
}

// The ground stays dark for as long as any beam asks for it.
void CountDimmingBeam(int change) {
    // The count lives on the scroller, so the calls from OnEnable and OnDisable must stay paired.
    // Two overlapping beams take it through 1, 2, 1, 0, and the ground brightens only at the last
    // step.
    const Ref<FullWidthScroller> ground = FullWidthScroller::instance;
    if (!ground) return;
    ground->laserCount += change;
    ground->BackGroundChangeColor(ground->laserCount > 0 ? kDimmedGround : 1);
}

}  // namespace

QM_REGISTER(LaserBullet);

void LaserBullet::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields.Add("width", width);
    fields.Add("duration", duration);
    fields.Add("warn", warn);
    fields.Add("hitDelta", hitDelta);
    fields.Add("bulletSpeedBomp", bulletSpeedBomp);
    fields.Add("passThrough", passThrough);
    fields.Add("castMask", castMask);
    fields.Add("animated", animated);
    fields.Add("changeColorBG", changeColorBG);
    fields.Require("lineRenderer", lineRenderer);
    fields.Require("edgeCollider2D", edgeCollider2D);
    fields.Add("bulletSpawner", bulletSpawner);
    fields.Add("warnEff", warnEff);
    fields.Add("head", head);
    fields.Add("tail", tail);
    fields.Add("body", body);
    fields.Add("headPos", headPos);
    fields.Add("tailPos", tailPos);
    fields.Add("laserZicZac", laserZicZac);
    fields.Add("posXmin", posXmin);
    fields.Add("posXmax", posXmax);
    fields.Add("posYmin", posYmin);
    fields.Add("posYmax", posYmax);
}

void LaserBullet::OnCreate() {
    Bullet::OnCreate();
    lineRenderer->SetSortingLayer(SortingLayer::Bullet);
}

void LaserBullet::OnEnable() {
    Bullet::OnEnable();
    // Stays off until Beam has passed the warning, so the thin warning line does not hit.
    edgeCollider2D->SetEnabled(false);
    lineRenderer->width = 0;
    HideParts();
    if (laserZicZac) points = RandomPositon();
    if (changeColorBG) CountDimmingBeam(1);
    beam = Run(Beam());
}

void LaserBullet::OnDisable() {
    if (changeColorBG) CountDimmingBeam(-1);
    lineRenderer->points.clear();
    StopAllRoutines();
}

Routine LaserBullet::Beam() {
    co_await Seconds(kTick);  // The gun finishes its settings after switching the beam on.
    // The exchange clears the flag as it reads it, so a single beam uses up the perk.
    if (Pet3Skill::instance && std::exchange(Pet3Skill::instance->isLargeBullet, false))
        width *= kPetWidening;
    if (warn > 0) co_await Warn();
    if (duration <= 0) {
        FireBurst();
        ReturnToPool();
        co_return;
    }

    // Follow is a routine of its own: ReturnToPool stops only `beam`, so the line is still laid
    // out while it shrinks, until OnDisable stops everything.
    Run(Follow());
    edgeCollider2D->SetEnabled(true);
    Show(head, true);
    Show(tail, true);
    // After a warning the line starts at 0.05, so a width of 0.5 takes about nine steps.
    while (animated && lineRenderer->width < width) {
        lineRenderer->width += kWidthPerTick;
        co_await Seconds(kTick);
    }
    // Takes off any overshoot of the last step, and gives a beam that is not animated its full
    // width at once.
    lineRenderer->width = width;
    Show(body, true);
    co_await Seconds(duration);
    ReturnToPool();
}

Routine LaserBullet::Warn() {
    if (warnEff) {
        const Rect view = PlayArea();
        const Vec2 inset = (view.max - view.min) * kMarkerInset;
        // In a view 10 wide the inset is 1, so a beam that starts off screen still has its marker
        // 1 inside the edge.
        warnEff->SetPosition(glm::clamp(node->Position(), view.min + inset, view.max - inset));
        warnEff->SetRotation(0);
        warnEff->SetActive(true);
        co_await Seconds(kMarkerSeconds);
    }
    // Laid out once, and without the check, so obstacles do not shorten the warning. With a
    // marker, a `warn` of 1 makes the whole warning last 2 seconds.
    UpdatePosition(false);
    lineRenderer->width = kWarningWidth;
    co_await Seconds(warn);
    Show(warnEff, false);
}

Routine LaserBullet::Follow() {
    while (true) {
        UpdatePosition(true);
        co_await NextStep();
    }
}

void LaserBullet::FireBurst() {
    if (!bulletSpawner) return;
    bulletSpawner->airplane = host;
    bulletSpawner->widthLaser = width;
    bulletSpawner->bulletDamage = bulletDamage;
    bulletSpawner->bulletSpeed = bulletSpeedBomp;
    bulletSpawner->waveIndex = waveIndex;
    bulletSpawner->Fire(false);
}

void LaserBullet::UpdatePosition(bool check) {
    const Vec2 start = headPos ? node->ToLocal(headPos->Position()) : Vec2(0, 0);
    // In local space the beam runs along x. Dropping y keeps the end on the heading even when
    // `tailPos` lies to one side.
    const Vec2 end(node->ToLocal(EndPoint(check)).x, 0);
    if (head) head->SetLocalPosition(start);
    if (body) body->SetLocalPosition(start);
    if (tail) tail->SetLocalPosition(end);

    // A zigzag keeps the points made in OnEnable; only its head, body and tail are moved here.
    if (!laserZicZac) points = {start, end};
    edgeCollider2D->SetPoints(points);
    lineRenderer->points = points;
}

Vec2 LaserBullet::EndPoint(bool check) const {
    if (tailPos) return tailPos->Position();
    if (check && !passThrough) {
        LayerMask mask = castMask.empty() ? kAllLayers : 0;
        for (const int layer : castMask) mask |= LayerBit(layer);
        if (const auto hit = Physics::RayCast(node->Position(), node->Right(), kRayLength, mask))
            return hit->point;
    }
    // A world point, not an offset: a beam at (0, -4) heading up ends at (0, 6), which is a length
    // of 10 at a scale of 1.
    return node->Right() * (present ? kPreviewReach : kReach);
}

std::vector<Vec2> LaserBullet::RandomPositon() const {
    const float halfStep = Random::Float(posXmin, posXmax);
    // A step of zero or less would never reach kZigzagLength, and the loop below would not end.
    if (halfStep <= 0) Fail("{}: a zigzag needs a positive step", node->name);
    std::vector<Vec2> zigzag{{0, 0}, {halfStep, Random::Float(posYmin, posYmax)}};
    // With a half step of 0.5 and a height of 1 the points are (0, 0), (0.5, 1), (1.5, -1) and so
    // on up to x = 7.5, the first to pass the length.
    while (zigzag.back().x < kZigzagLength)
        zigzag.push_back({zigzag.back().x + 2 * halfStep, -zigzag.back().y});
    return zigzag;
}

void LaserBullet::OnContactEnter(Collider& other) {
    // One time serves the whole beam, so a newcomer also puts off the next repeated hit on
    // whatever is already inside.
    lastTime = Time::Now();
    Bullet::OnContactEnter(other);
}

void LaserBullet::OnContactStay(Collider& other) {
    if (Time::Now() - lastTime > hitDelta) OnContactEnter(other);
}

void LaserBullet::ReturnToPool() {
    if (!animated || !node->IsActive()) {
        Recall();
    } else if (!shrinking.IsRunning()) {
        // Stops the growth, which would otherwise widen the line while Shrink narrows it. A second
        // call during the shrinking changes nothing.
        beam.Stop();
        shrinking = Run(Shrink());
    }
}

Routine LaserBullet::Shrink() {
    edgeCollider2D->SetEnabled(false);
    Show(body, false);
    Show(tail, false);
    while (lineRenderer->width > kThinnest) {
        lineRenderer->width = std::max(0.0f, lineRenderer->width - kWidthPerTick);
        co_await Seconds(kTick);
    }
    Recall();
}

void LaserBullet::Recall() {
    Bullet::ReturnToPool();
    HideParts();
}

void LaserBullet::HideParts() {
    for (const Ref<Node> part : {head, tail, body, warnEff}) Show(part, false);
}

}  // namespace qm
