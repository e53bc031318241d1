// What the battle controller does about a kill: the counters, the power-up and the coins.
#include "battle/enemies/bosses/boss.h"
#include "battle/enemies/planes/enemy_airplane.h"
#include "battle/flow/game_controller.h"
#include "battle/player/pickups/currency_buff.h"
#include "battle/player/pickups/currency_controller.h"
#include "battle/player/player_controller.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "engine/text/world_text.h"

namespace qm {
namespace {

constexpr int kBigCoinEvery = 3;
constexpr float kCoinScatter = 0.5f;
constexpr float kCoinScatterSeconds = 1;
constexpr float kCoinInterval = 0.01f;

}  // namespace

void GameController::SetUpDrops() {
    using namespace PlayerPrefsManager;
    dropItemEnemyCount.Set(0);
    // This setting stands for modes that do not use drop rules; for the others it is replaced
    // below by whether the chosen difficulty has rules.
    useDropItems = !dropItemBase.empty();
    if (!sceneController || !sceneController->UsesDropRules()) return;
    // The level is read from the stored settings because OnCreate calls this before StartGame has
    // filled the member selectedLevel.
    const int level = PlayerPrefsManager::selectedLevel();
    const int difficulty = selectedLevelDifficulty();
    const auto& rules = DataManager::Instance().CampaignLevel(level)->diffs.at(difficulty).dropItems;
    useDropItems = !rules.empty();
    const PlayerLevelData record = LevelRecord(level);
    // The count of losses at this difficulty reaches the rules only while IsFirstTime holds; after
    // that they are given 0.
    dropRules = DropRules(rules, record.IsFirstTime(difficulty) ? record.diffLoseCounts.at(difficulty) : 0);
}

// This only looks up a rule and changes nothing, unlike TakeNext in OnEnemyKilled.
int GameController::CheckItemDrop(const EnemyAirplane& plane) const {
    return dropRules.RuleFor(plane.dropItemEnemyID, playerController->RemainPercentPlayerHP());
}

void GameController::OnEnemyKilled(Ref<Airplane> plane) {
    ++killedCount;
    SetCombo(comboCount + 1);
    // A boss that has not fallen whole still raises killedCount and the combo, but neither of the
    // totals by kind.
    if (const Ref<Boss> boss = plane.As<Boss>()) {
        // The halves of a boss that parted are one boss.
        if (boss->hasFallenWhole()) ++bossKillTotal;
    } else {
        ++enemyKillTotal;
    }
    // The counters come before this test, so a kill counts even if its plane is gone; only the
    // rewards need the plane.
    if (!plane) return;

    // Read now: by the next frame the plane's pool may have handed it out again.
    PowerUpType item = plane->powerUp;
    // With rules in force the plane's own power-up is ignored, and a plane that is no
    // EnemyAirplane drops none.
    if (useDropItems) {
        const Ref<EnemyAirplane> enemy = plane.As<EnemyAirplane>();
        item = enemy ? dropRules.TakeNext(enemy->dropItemID) : PowerUpType::None;
    }
    Run(DropRewards(plane->node->Position(), item, plane->goldReward));
}

// The arguments are taken by value because the coroutine goes on after the kill has been handled.
// The power-up comes one frame after the kill and the coins one frame after that, so the work is
// spread out.
Routine GameController::DropRewards(Vec2 position, PowerUpType item, int gold) {
    co_await NextFrame();
    SpawnBonusItem(position, item);
    co_await NextFrame();
    SpawnCurrencyItem(position, GameCurrencyType::Gold, gold);
}

void GameController::SpawnBonusItem(Vec2 position, PowerUpType type) {
    // Random is settled first, as the lookup and the choice of praise below need the actual kind.
    if (type == PowerUpType::Random) type = RandomPowerUp();
    const PowerUpData& powerUps = DataManager::Instance().powerUps;
    // A kind without a pickup stops here, before any praise is shown for it.
    if (!powerUps.contains(type) || !powerUps.at(type)) return;

    const bool protects = type == PowerUpType::Shield || type == PowerUpType::Health;
    const Ref<PooledObject> praise = popText->GetPooledInstance(position);
    praise->node->GetInChildren<WorldText>()->SetText(Localize(protects ? "good" : "perfect"));
    // Where the player can still reach it, should the window have narrowed since the battle began.
    FitToView();
    // Only x is held within the area: a kill at x = 4 with the right edge at 3 drops at 3, at its
    // own height.
    currentPowerUp = PowerUp::Drop(type, {std::clamp(position.x, bottomLeft.x, topRight.x), position.y});
}

void GameController::SpawnCurrencyItem(Vec2 position, GameCurrencyType type, int count) {
    if (currencyController) Run(ScatterCurrency(position, type, count));
}

Routine GameController::ScatterCurrency(Vec2 position, GameCurrencyType type, int count) {
    for (int number = 1; number <= count; ++number) {
        const Vec2 offset{Random::Float(-kCoinScatter, kCoinScatter),
                          Random::Float(-kCoinScatter, kCoinScatter)};
        // Counting starts at 1, so of seven coins the third and the sixth are asked for with the
        // flag set. A count of 0 makes none.
        const Ref<PooledObject> container =
            currencyController->GetCurrencyByType(type, number % kBigCoinEvery == 0)
                ->GetPooledInstance(position);
        Node* coin = container->node->GetInChildren<CurrencyBuff>(Search::IncludeInactive)->node;
        // A coin from the pool may still be moving from its last use and lies where that move took
        // it. Its old tweens are ended before it is put back, or they would pull against the new
        // one.
        Tween::KillAll(coin);
        coin->SetPosition(position);
        // The container stays at the place of the kill and the coin moves inside it, to at most
        // half a unit away along each axis.
        Tween::LocalMove(coin, offset, kCoinScatterSeconds);
        co_await Seconds(kCoinInterval);
    }
}

}  // namespace qm
