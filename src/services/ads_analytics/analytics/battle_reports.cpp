/*
 * Builds the two end-of-battle events from three places: figures asked of the running battle,
 * tallies in GameData, and the saved selection of level, difficulty and plane. The battle
 * registers a callback through SetSource, and Report calls it at the moment of reporting, so the
 * tallies and the saved selection must still be those of the battle that has ended.
 */
#include "services/ads_analytics/analytics/battle_reports.h"

#include "data/data_signals.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"

namespace qm::BattleReports {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr float kPercent = 100;

struct RunningBattle {
    Callback<BattleFigures&> source;
};

// "2,0,5,"
template <class Number>
std::string PerWaveText(const std::vector<Number>& waves) {
    std::string text;
    for (const Number figure : waves) text += ToText(figure) + ",";
    return text;
}

// Works out the skill rating, with shares as percentages. A lost battle reports no remaining
// health, whatever the fraction says.
SkillFigures SkillOf(const BattleFigures& battle, int stage, bool pass) {
    const GameData& tallies = GameData::Current();
    int damageTaken = 0;
    // Each wave is converted to a whole number before it is added, and the sum saturates instead
    // of overflowing.
    for (const float damage : battle.waveDamage) damageTaken = SaturatingAdd(damageTaken, ToInt(damage));
    // The part of the boss's health that is gone: with 200 left of 800 it is 1 - 0.25, reported as
    // 75. A maximum of 0 gives 0 and avoids the division.
    const float bossDamage =
        tallies.maxHealthBoss == 0 ? 0 : 1 - tallies.curHealthBoss / tallies.maxHealthBoss;
    return {.stage = stage,
            .pass = pass,
            .remainedHPpercentage = pass ? ToInt(battle.healthFraction * kPercent) : 0,
            .damageTaken = damageTaken,
            .hitTaken = tallies.countHit,
            .damageDealPercentage = Ratio(tallies.takeDamgeEnemies * kPercent,
                                          tallies.maxHealthBoss + tallies.totalHealthEnemies),
            .enemiesDefeatPercentage = ToInt(Ratio(battle.kills * kPercent, battle.totalEnemies)),
            .bossDamageTakenPercentage = ToInt(bossDamage * kPercent),
            .playerATK = tallies.playerATK,
            .playerHP = tallies.playerHP};
}

}  // namespace

void SetSource(Callback<BattleFigures&> source) {
    RunState<RunningBattle>().source = std::move(source);
}

// Level indices start at 0 and stages at 1, so index 4 is reported as stage 5. The figures start
// from their defaults and the source fills them in by reference.
void Report(int levelIndex, bool pass, int star, int loseCount) {
    BattleFigures battle;
    RunState<RunningBattle>().source(battle);
    const GameData& tallies = GameData::Current();
    const int difficulty = Saved::selectedLevelDifficulty();
    const int plane = Saved::selectedAirplane();

    // Only difficulty 0 is rated, and only up to the highest level the player has reached; the
    // finish event below is sent in either case.
    if (difficulty == 0 && Saved::selectedLevel() <= Saved::playerMaxLevel())
        GameAnalyticsI::LogPlayerSkillRating(SkillOf(battle, levelIndex + 1, pass));
    GameAnalyticsI::LogFinishStage({.stage = levelIndex + 1,
                                    .difficult = difficulty,
                                    .planeIndex = plane,
                                    .planeLevel = Saved::planeLevel(plane),
                                    .pass = pass,
                                    .star = star,
                                    .bossKilled = !pass && battle.bossComing,
                                    .loseCount = loseCount,
                                    .healthRemain = ToInt(std::max(battle.healthFraction, 0.0f) * kPercent),
                                    .enemyCount = battle.kills,
                                    .totalEnemy = battle.totalEnemies,
                                    .currentWave = battle.currentWave,
                                    .maxHP = battle.maxHP,
                                    .revive = tallies.countRevive,
                                    .strCountHit = PerWaveText(battle.waveHits),
                                    .strLoseDamge = PerWaveText(battle.waveDamage),
                                    .healthBoss = Ratio(tallies.curHealthBoss, tallies.maxHealthBoss),
                                    .loseHealthPlayer = tallies.decreaseHealthPlayer});
}

// A win's stars run on across the difficulties, so those of the lower ones are taken off: if a
// difficulty had three missions, 5 at difficulty 1 would be reported as 2. A win has no losses to
// report.
void ReportWin(const LevelWin& win) {
    if (GameData::Current().bossAppear) GameData::FirstPassLevel[win.index].Set(1);
    Report(win.index, true, win.star - kMissionsPerDifficulty * win.difficulty, 0);
}

}  // namespace qm::BattleReports
