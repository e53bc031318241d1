#pragma once

#include <memory>
#include <vector>

#include "battle/enemies/waves/laser_links.h"
#include "core/pools/pooled_object.h"
#include "data/stage/stage_data.h"
#include "engine/tween/tween.h"

namespace qm {

class Airplane;
class ResourceCachedLoader;
class StagePath;

// Releases one wave: it sets up each plane and sends it along its path, and returns to its pool when all of
// them have died or left. Map objects are sent but not waited for.
class EnemySpawner : public PooledObject {
public:
    void Describe(Fields& fields) override;

    virtual void Spawn(const StageDiff& diff, int waveIndex);
    // Makes the wave wait for one more plane, and report its kill: the other half of a boss that has split.
    void Adopt(Ref<Airplane> plane);

    Signal<Ref<Airplane>> onEnemyKilled;
    Signal<Ref<EnemySpawner>> onStop;
    bool needKillAll = false;  // The battle controller's note that the next wave waits for this one.

protected:
    // The plane is on its path.
    virtual void SetUpPlane(Ref<Airplane> plane, int index);
    // The tween is not alive when the path has no waypoints.
    virtual Tween MoveAlongPath(Ref<Airplane> plane, int index);

private:
    Routine Release(int index);
    void InitPlaneAtIndex(int index);
    void GiveRewards(Airplane& plane, const StageEnemy& enemy) const;
    void GiveStats(Airplane& plane, int index) const;
    void SetUpSpecialEnemyType(Airplane& plane, int index) const;
    void FlyIn(Ref<Airplane> plane, int index);
    void JoinPath(Ref<Airplane> plane, int index);
    int RandomItem() const;

    void Watch(Ref<Airplane> plane);
    void OnEnemyKilled(Ref<Airplane> plane);
    void OnEnemyDied(Ref<Airplane> plane);
    void OnSpawnerStop();

    const StagePath& PathOf(const StageEnemy& enemy) const;
    const EnemyStatSet& StatsOf(const StageEnemy& enemy) const;
    const DDAData* Adjustments() const;

    Ref<StageData> baseEnemyPower;
    Ref<ResourceCachedLoader> pathsCachedLoader;
    Ref<LaserBullet> laserPrefab;

    StageDiff diffInfo;
    std::shared_ptr<StageWave> wave;
    // Its planes as they were when it was released: the editor may change the wave while it flies.
    std::vector<StageEnemy> enemies;
    int waveIndex = 0;
    int planesLeft = 0;                 // Of those that count, whether sent yet or not.
    std::vector<Ref<Airplane>> planes;  // In the order sent; those that have gone are empty.
    std::vector<Ref<Airplane>> flyingIn;
    LaserLinks laserLinks;
};

// Its planes hold their fire, except while they rest at chosen waypoints.
class RestEnemySpawner : public EnemySpawner {
public:
    void Describe(Fields& fields) override;

private:
    void SetUpPlane(Ref<Airplane> /*plane*/, int /*index*/) override {}
    Tween MoveAlongPath(Ref<Airplane> plane, int index) override;

    std::vector<int> restPoints;
    float restTime = 0;
};

}  // namespace qm
