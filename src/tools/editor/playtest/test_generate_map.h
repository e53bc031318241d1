#pragma once

#include <vector>

#include "battle/enemies/waves/enemy_workbench.h"
#include "data/stage/stage_data.h"
#include "tools/editor/hub/editor_panel.h"

namespace qm {

class DDAController;
class EnemySpawner;
class MoveForward;
class PathLineRender;
class Player;
class PowerUp;
class ScrollView;
class Text;
class UiRect;

// The drop rules of one test. Unlike a battle, a test applies every rule as it is stored, without chances,
// lost attempts or the player's health.
class TestDrops {
public:
    static constexpr int kNone = -1;

    // Which rule binds the nth enemy of the test: -2 first means from the second id on, -1 first from the
    // second to the third id, anything else any id of the list. A rule whose list is too short for its form
    // binds nothing.
    static int RuleFor(const std::vector<DropItems>& rules, int ordinal);
    // What a Random drop turns into: each kind but the hole alike, with Boost taking Random's place too.
    static PowerUpType Resolve(PowerUpType type);
};

// The wave player of the editor's test flights. It stands in for the battle controller: it releases the
// waves of a difficulty on time through pooled spawners, applies the drop rules to kills, and tells the hub
// when the last wave has ended.
class TestGenerateMap : public EditorPanel, public EnemyWorkbench {
public:
    static inline Ref<TestGenerateMap> Instance;  // empty once its scene is gone

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    void StartTestInTime(const StageDiff& diff, int waveStart, float timeStart);
    bool stopSpawn() const { return stopSpanerCache; }
    // Setting it returns every spawner of the test to its pool.
    void SetStopSpawn(bool stop);
    void StopTestOnClick();
    void OnSpawnerStop(Ref<EnemySpawner> spawner);
    void OnEnemyKilled(Ref<Airplane> plane);
    void SpawnBonusItem(Vec2 position, PowerUpType type);
    void SetPositonTankParent(Vec2 position);
    void StopMoveTankParent();
    bool IsRunning() const;

    int CheckItemDrop(const EnemyAirplane& plane) override;
    Ref<Node> tankParent() const override { return tankParentNode; }
    void LabelPlane(Airplane& plane, int enemyId, bool adjusted) override;

    Ref<EnemySpawner> enemySpawnerPrefab;
    Ref<Text> waveText;
    Ref<DDAController> dDAController;
    std::vector<Ref<Node>> warnEnemy;
    Ref<Node> txtEnemyID;
    std::vector<Ref<EnemySpawner>> listES;

    bool useDropItems = false;
    std::vector<DropItems> dropItems;
    std::vector<int> itemIndexIndropItems;
    std::vector<Ref<Airplane>> airplaneCanDropItem;
    Ref<PowerUp> currentPowerUp;

private:
    static constexpr int kWarnSeconds = 4;

    Routine RunWaves(StageDiff diff, int waveStart, float timeStart);
    Routine DropAfterKill(Ref<Airplane> plane);
    void SetUpDrops();
    void UseUpRule(int rule);
    void Release(Ref<EnemySpawner> spawner);
    void ReturnSpawners();
    void EndTest();

    RoutineHandle waves;
    bool stopSpanerCache = false;
    Ref<Node> tankParentNode;
    Ref<MoveForward> moveForwardTankParent;
};

// The strip beside the battle that shows the whole stage: a mark for each wave at its time. It moves with a
// test and can be scrolled by hand while none runs.
class ControllerBGTest : public EditorPanel {
public:
    static constexpr float kStageSeconds = 127.5f;  // The time at which the strip has run its length.

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void Redraw() override;

    void MoveMapToTime(float time);
    void StopMove();
    bool moving() const { return isMoving; }

    Vec2 cachePosition{0, 0};
    float valueDeltaSec = 0;

private:
    Ref<UiRect> strip;
    Ref<ScrollView> scrollRect;
    Ref<Node> markTemplate;
    Ref<Node> tankParentCache;
    bool isMoving = false;
};

// Lets the developer drag the tested plane about the battle view, and keeps it half a unit inside it. A drag that
// begins on a path preview, away from the plane, moves the preview instead, and with it the offset of the plane
// being edited.
class ControllerPlayerTest : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    // The plane flown when no player panel has chosen one: the first of the database, at its first level.
    Ref<Player> MakeDefaultPlayer();
    // Brings a fallen or hidden plane back to its start, with full health.
    void BringBack();

    Ref<Player> player;
    Vec2 currentMousePos{0, 0};
    Vec2 bottomLeft{0, 0};
    Vec2 topRight{0, 0};

private:
    // The path preview that a finger coming down here takes hold of, if any.
    static Ref<PathLineRender> PreviewAt(Vec2 point);

    Vec2 startPosition{0, -3};
    bool dragging = false;
    Ref<PathLineRender> draggedPreview;
};

}  // namespace qm
