#pragma once

#include <map>
#include <vector>

#include "battle/flow/drop_rules.h"
#include "battle/flow/i_game_controller.h"
#include "core/better_mono_behaviour.h"
#include "data/stage/stage_data.h"

namespace qm {

class Airplane;
class BoxCollider;
class CurrencyController;
class DDAController;
class EnemyAirplane;
class EnemySpawner;
class FullWidthScroller;
class LevelEnviroment;
class PlayerController;
class PooledObject;
class PowerUp;
class Text;

// Runs one battle: it releases the waves on time, counts the kills, drops their rewards, and tells the mode
// when the battle is over.
class GameController : public BetterMonoBehaviour {
public:
    // After the mode controller, which binds itself as it is created.
    static constexpr int kOrder = 10;
    // Empty outside a battle.
    static inline Ref<GameController> Instance;
    // The mode of the running battle, if there is one.
    static Ref<IGameController> Mode() { return Instance ? Instance->sceneController : nullptr; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

    // May be called again for a further phase; the totals then keep growing.
    void StartGame(const StageDiff& diff, const LevelEnviroment& env);
    // Does nothing once the battle has ended.
    void EndGame(bool canRevive);
    // Resumes after a revive.
    void Continue();
    // Puts the environment under the battle, with its bank of clouds until the battle starts.
    void ShowEnvironment(const LevelEnviroment& env);

    bool gameEnded() const { return ended; }
    void SetGameEnded(bool value);
    int combo() const { return comboCount; }
    void ResetCombo() { SetCombo(0); }
    // The share of the countable enemies that has been killed.
    float KillRatio() const { return Ratio(killedCount, enemyTotal); }

    void OnSpawnerStop(Ref<EnemySpawner> spawner);
    void OnEnemyKilled(Ref<Airplane> plane);
    void InitWaveBulletKey(int id);
    // Charges a hit on the player to the wave that dealt it; -1 is no wave.
    void RecordPlayerHit(int waveIndex, int damage);

    void SpawnBonusItem(Vec2 position, PowerUpType type);
    void SpawnCurrencyItem(Vec2 position, GameCurrencyType type, int count);
    // The scripted drop that an enemy carries, or -1.
    int CheckItemDrop(const EnemyAirplane& plane) const;

    Ref<IGameController> sceneController;
    Ref<PlayerController> playerController;
    Ref<CurrencyController> currencyController;
    Ref<FullWidthScroller> background;
    Ref<Node> cloudEff;
    Ref<Node> heathBuff;
    Ref<Node> shieldBuff;
    Ref<Node> tankParent;  // Carries ground units along with the ground.
    Ref<PowerUp> currentPowerUp;
    bool canCount = true;  // The kills go into the stored counters.

    StageDiff stageDiff;  // With the event wave, when that comes.
    int spawnerTotal = 0;
    int spawnerCount = 0;  // Those that have stopped.
    int currentWave = 0;   // Waves released so far.
    bool endSpawner = false;
    bool bossComing = false;

    int enemyTotal = 0;
    int killedCount = 0;
    int enemyKillTotal = 0;
    int bossKillTotal = 0;
    // By wave: the hits that the player took from it, and the health lost to them.
    std::map<int, float> waveHit;
    std::map<int, float> waveDamage;

    std::vector<Ref<Node>> allEnemyActive;  // Those in view.
    // The view, less a margin.
    Vec2 bottomLeft{0, 0};
    Vec2 topRight{0, 0};

private:
    // Takes in the view as it is now, which narrows or widens with the window.
    void FitToView();
    void OnDestroyBeforeQuit() override;
    void SetCombo(int value);
    void SettleDifficultyClass();
    void CreateGroundHolders();
    void StoreKills() const;

    Routine RunWaves();
    Routine AwaitWaveTime(float waveTime, float& clock);
    Routine WarnOfBoss(int bossId);
    void SpawnWave(int index);

    void SetUpDrops();
    Routine DropRewards(Vec2 position, PowerUpType item, int gold);
    Routine ScatterCurrency(Vec2 position, GameCurrencyType type, int count);

    Ref<EnemySpawner> enemySpawnerPrefab;
    Ref<DDAController> dDAController;
    Ref<BoxCollider> boxColliderCheckEnemy;
    Ref<Node> warnBoss;
    Ref<PooledObject> popText;
    Ref<Text> esText;
    std::vector<DropItems> dropItemBase;  // Outside the campaign, having any stops the enemies' own drops.

    DropRules dropRules;
    int selectedLevel = 0;  // As it was at the start: the next level may be chosen before the scene ends.
    bool useDropItems = false;
    bool ended = false;
    int comboCount = 0;
    bool checkKillAll = false;  // The last wave must be cleared before the next may come.
    bool waitingKillAll = false;
    bool moveFastToNextWaveWhenKillAll = false;
};

// The highest class up to the player's that has a table with entries, or 0.
int UsableClass(int storedClass, const SharedList<std::shared_ptr<DDAData>>& tables);

}  // namespace qm
