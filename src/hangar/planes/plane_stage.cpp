/*
 * Puts a plane's battle model under the holder and imitates its gunfire with plain sprites.
 * PlaneStage::Show makes or keeps the model, dresses it for the tier and passes that tier's guns
 * to GunfireDisplay. From then on OnUpdate moves the tracers and counts down each barrel, and Fire
 * launches tracers taken from a pool that FreeTracer extends when none is idle.
 */
#include "hangar/planes/plane_stage.h"

#include <algorithm>

#include "battle/player/guns/bullet.h"
#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/player.h"
#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"

namespace qm {
namespace {

// An enlarged plane at battle speed would show little but a flicker.
constexpr float kSlowMotion = 0.4f;
constexpr float kFadingShare = 0.5f;  // Of the range.

}  // namespace

QM_REGISTER(GunfireDisplay);
QM_REGISTER(PlaneStage);

// New barrels start with no wait, so they fire at the next update. Tracers already in the air
// finish their flight.
void GunfireDisplay::SetGuns(std::vector<Ref<BulletSpawner>> guns) {
    barrels.clear();
    for (const Ref<BulletSpawner>& gun : guns) barrels.push_back({gun});
}

void GunfireDisplay::OnUpdate() {
    const float seconds = Time::RealDelta();
    for (Tracer& tracer : tracers) {
        // Comparing with exactly 0 works because the clamp below ends a flight at 0 itself.
        if (tracer.rangeLeft == 0) continue;
        const float step = tracer.speed * kSlowMotion * seconds;
        Node& shot = *tracer.sprite->node;
        shot.SetLocalPosition(shot.LocalPosition() + Direction(shot.LocalRotation()) * step);
        tracer.rangeLeft = std::max(0.0f, tracer.rangeLeft - step);
        // Opaque for the first half of the flight, then fading evenly: with a range of 1, a tracer
        // with 0.25 left has an alpha of 0.5.
        tracer.sprite->SetColor(kWhite.WithAlpha(Clamp01(tracer.rangeLeft / (range * kFadingShare))));
    }
    for (Barrel& barrel : barrels) {
        barrel.wait -= seconds;
        // The wait is set anew rather than made up for, so a long frame gives one volley per
        // barrel, not a burst.
        if (barrel.wait <= 0 && barrel.gun) Fire(barrel);
    }
}

void GunfireDisplay::Fire(Barrel& barrel) {
    const BulletSpawner& gun = *barrel.gun;
    const Ref<Sprite> look = gun.bulletPrefab->Get<Sprite>();
    for (int i = 0; look && i < gun.bulletLevel; ++i) {
        Tracer& tracer = FreeTracer();
        tracer.speed = gun.bulletSpeed;
        tracer.rangeLeft = range;
        tracer.sprite->SetPicture(look->picture());
        tracer.sprite->SetColor(kWhite);
        Node& shot = *tracer.sprite->node;
        shot.SetLocalScale(look->node->LocalScale());
        shot.SetPosition(gun.node->Position());
        shot.SetRotation(gun.BulletRotationAtIndex(i, barrel.volley));
    }
    // With a concurrentBullet of 3, volley runs 0, 1, 2, 0: two short waits within the burst, then
    // the long one before the next. The remainder needs a concurrentBullet of at least 1.
    barrel.volley = (barrel.volley + 1) % gun.concurrentBullet;
    barrel.wait = barrel.volley == 0 ? gun.fireMaxSpeed : gun.concurrentBulletDelta;
}

// The tracer stays free until the caller sets its rangeLeft, and the reference holds only until
// the next call, which may move the vector's contents.
GunfireDisplay::Tracer& GunfireDisplay::FreeTracer() {
    for (Tracer& tracer : tracers) {
        if (tracer.rangeLeft == 0) return tracer;
    }
    return tracers.emplace_back(Tracer{Node::Create("Tracer", node)->Add<Sprite>()});
}

void PlaneStage::Describe(Fields& fields) {
    fields.Require("holder", holder);
    fields.Add("gunfire", gunfire);
}

void PlaneStage::Show(int plane, int tier) {
    const Ref<PlayerPlane> data = DataManager::Instance().playerPlanes.at(plane);
    if (!airplane || plane != shownPlane) {
        Clear();
        shownPlane = plane;
        airplane = Instantiate(data->planePrefab.ref(), holder)->Get<Player>();
        airplane->manualTurn = true;
        airplane->ShowInMenu();
    }
    airplane->ChangeSkinPlane(Format("LV{0}", tier + 1));
    if (!gunfire) return;

    // Caps count levels from 1 and rows from 0, so a cap of 20 reads row 19. The guns are thus
    // those of the tier's last level, not of the plane's present one.
    const int gunLevel = data->levels.at(kTierLevelCaps.at(tier) - 1).bulletCount;
    std::vector<Ref<BulletSpawner>> guns;
    for (const WeightedBulletSpawner& entry : airplane->mainGun.GunsAt(gunLevel))
        guns.push_back(entry.bulletSpawner);
    gunfire->SetGuns(std::move(guns));
}

void PlaneStage::Clear() {
    if (airplane) Destroy(airplane->node);
    // With no model set, the next Show builds one even for the same plane.
    airplane = nullptr;
}

}  // namespace qm
