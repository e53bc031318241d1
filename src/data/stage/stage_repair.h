// Puts right what a stage from outside the build holds that no reader of a stage could take.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class StageData;

// What a stage refers to beyond itself.
struct StageCatalogue {
    int enemies = 0;  // Enemy template ids are 0 .. enemies - 1.
    int bullets = 0;  // Bullet template ids likewise.
    int mostStars = 0;  // That the levels before this one give.
    bool playsEveryDifficulty = false;  // A campaign level or an endless phase, rather than a one-off battle.
    std::function<bool(const std::string&)> hasPath;  // By the name that a stage enemy gives.

    // The database's tables and the built-in flight paths, for the stage of that name.
    static StageCatalogue Current(std::string_view stageName);
};

// Changes, in place, every id, index, count and number of `stage` that lies outside what the battle and the
// screens can use to the nearest value they can: an unknown enemy becomes template 0, an unknown flight path the
// fallback path, a time or a factor that is no number or out of all proportion its bound. Returns a line for each
// change; a built-in stage needs none.
std::vector<std::string> RepairStage(StageData& stage, const StageCatalogue& catalogue);

}  // namespace qm
