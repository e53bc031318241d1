// The results of the campaign's levels.

#include <algorithm>

#include "core/util/display_format.h"
#include "data/data_manager.h"
#include "data/data_signals.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/store_cache.h"
#include "data/stage/stage_data.h"

namespace qm::PlayerPrefsManager {
namespace {

// With kLevelsPerMapBoss as the step, the boss levels run 5, 10 and so on up to 50, which makes
// ten.
constexpr int kLastMapBossLevel = 50;

using LevelCache = StoreCache<std::vector<PlayerLevelData>>;

// A stored list of the wrong length fills what it can.
template <size_t Size>
void Fill(std::array<int, Size>& values, const std::vector<int>& stored) {
    std::copy_n(stored.begin(), std::min(Size, stored.size()), values.begin());
}

// Writes all four keys of a level but does not touch the list in memory, so callers change the
// list entry first and then pass it here.
void Store(int index, const PlayerLevelData& level) {
    levelHighScores[index].Set({level.highScore.begin(), level.highScore.end()});
    levelStars[index].Set(level.star);
    levelLoseCounts[index].Set({level.diffLoseCounts.begin(), level.diffLoseCounts.end()});
    levelMissions[index].Set(ListIntToString(level.missionPassed));
}

PlayerLevelData Stored(int index) {
    PlayerLevelData level;
    Fill(level.highScore, levelHighScores(index));
    level.star = levelStars(index);
    Fill(level.diffLoseCounts, levelLoseCounts(index));
    // Reading a level without a missions text also writes the default one. A text that does not
    // parse counts as an empty list, which leaves the defaults in place.
    if (!levelMissions[index].Exists()) levelMissions[index].Set(ListIntToString(level.missionPassed));
    Fill(level.missionPassed, ParseCommaList(levelMissions(index).value_or("")).value_or(std::vector<int>()));
    return level;
}

// New entries start from the store: the newest level has none when a run begins, but it may have results.
void GrowTo(std::vector<PlayerLevelData>& levels, int count) {
    while (Count(levels) < count) levels.push_back(Stored(Count(levels)));
}

std::vector<PlayerLevelData>& Levels() {
    return RunState<LevelCache>().Get([] {
        std::vector<PlayerLevelData> levels;
        GrowTo(levels, playerMaxLevel());
        return levels;
    });
}

// Growing fills every gap: with 5 entries, index 7 adds 5, 6 and 7 from the store. It may move the
// list, so references taken earlier must not be used afterwards.
PlayerLevelData& EntryOf(int index) {
    GrowTo(Levels(), index + 1);
    return Levels().at(index);
}

template <class Value>
auto SumOverLevels(Value valueOf) {
    // The sum takes the type that valueOf returns, so scores add up as double and stars as int.
    decltype(valueOf(PlayerLevelData())) sum = 0;
    for (const PlayerLevelData& level : Levels()) sum += valueOf(level);
    return sum;
}

std::string LevelAndDifficulty(int level, int difficulty) {
    return fmt::format("{}_{}", level, difficulty);
}

}  // namespace

const std::vector<PlayerLevelData>& playerLevelDataList() {
    return Levels();
}

// A level past the end of the list is read without growing it, since UpdatePlayerLevelData tells a
// first result by the list's length.
PlayerLevelData LevelRecord(int index) {
    return index < Count(Levels()) ? Levels().at(index) : Stored(index);
}

bool UpdatePlayerLevelData(int score, int star, int index, const MissionFlags& missionPassed) {
    const int difficulty = selectedLevelDifficulty();
    const MissionFlags passed = missionPassed;  // The caller's may lie in the list, which is about to grow.
    // Must be worked out before EntryOf grows the list. The signal also goes out before the entry
    // changes, so a listener that reads the list finds the old result.
    const bool isFirstResult = index >= Count(Levels());
    // Whatever goes wrong with the reports, the win is stored.
    DataSignals::Instance().levelWon.EmitGuarded("reporting a win", {index, difficulty, star, isFirstResult});

    PlayerLevelData& level = EntryOf(index);
    int& best = level.highScore.at(difficulty);
    const bool isNewBest = score > best;
    if (isNewBest) best = score;
    // The missions belong to the win with the most stars: after a win with 2 stars, another with 2
    // or fewer leaves both values alone, even if it passed other missions.
    if (star > level.star) {
        level.star = star;
        level.missionPassed = passed;
    }
    Store(index, level);
    // A first win with score 0 beats no best score, yet still counts through isFirstResult.
    return isNewBest || isFirstResult;
}

// A loss adds the level to the list too, so a later win there is no longer a first result.
void IncreasePlayerLevelLoseCount(int index, int difficulty) {
    PlayerLevelData& level = EntryOf(index);
    ++level.diffLoseCounts.at(difficulty);
    Store(index, level);
}

void DeleteLevelData(int level) {
    Store(level, {});
}

double PlayerTotalScore() {
    double total = 0;
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty)
        total += PlayerTotalScoreInDifficult(difficulty);
    return total;
}

double PlayerTotalScoreInDifficult(int difficulty) {
    return SumOverLevels(
        [&](const PlayerLevelData& level) -> double { return level.highScore.at(difficulty); });
}

int PlayerTotalStar() {
    return SumOverLevels([](const PlayerLevelData& level) { return level.star; });
}

int PlayerTotalStarInDifficult(int difficulty) {
    return SumOverLevels([&](const PlayerLevelData& level) { return level.StarsIn(difficulty); });
}

bool isLevelAvailable(int index, int& starRequired) {
    const DataManager& data = DataManager::Instance();
    starRequired = -1;
    if (index < playerMaxLevel()) return true;
    // Past this line the index equals playerMaxLevel and has an entry in gameLevels, which the
    // lookup below needs. Once the whole campaign is open, playerMaxLevel may be one past the last
    // level.
    if (index > playerMaxLevel() || index >= Count(data.gameLevels)) return false;

    // If the level needs 30 stars and the player has 24, starRequired becomes 6 and the level
    // stays shut. With 31 the difference is -1, so starRequired keeps its -1 and the level is
    // open.
    const int missing = data.CampaignLevel(index)->starRequired - PlayerTotalStar();
    if (missing > 0) starRequired = missing;
    return missing <= 0;
}

bool isLevelAvailable(int index) {
    int starRequired = 0;
    return isLevelAvailable(index, starRequired);
}

int GetplayerMaxLevelWithDifficult(int difficulty) {
    return maxLevelOfDifficulty(difficulty);
}

void SetplayerMaxLevelWithDifficult(int difficulty) {
    maxLevelOfDifficulty[difficulty].Add(1);
}

void SetplayerMaxLevelWithDifficult(int difficulty, int stage) {
    maxLevelOfDifficulty[difficulty].Set(stage);
}

int GetFailedStageX(int level, int difficulty) {
    return failsOfLevel(LevelAndDifficulty(level, difficulty));
}

void SetFailedStageX(int level, int difficulty) {
    failsOfLevel[LevelAndDifficulty(level, difficulty)].Add(1);
}

// Recounting from the marks, instead of adding one, keeps a boss that is beaten twice from
// counting twice.
void SetClearMapBoss(int levelNumber) {
    mapBossCleared[levelNumber].Set(1);
    int cleared = 0;
    for (int number = kLevelsPerMapBoss; number <= kLastMapBossLevel; number += kLevelsPerMapBoss) {
        if (mapBossCleared(number) == 1) ++cleared;
    }
    SetIntValue("ClearMapBoss", cleared);
}

}  // namespace qm::PlayerPrefsManager
