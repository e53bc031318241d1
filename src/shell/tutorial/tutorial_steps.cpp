#include "shell/tutorial/tutorial_steps.h"

#include <array>

namespace qm {
namespace {

// By the level index of the first five levels; the battle's end stores the same values.
constexpr std::array kBattleSteps{1, 3, 21, 23, 34};

// Steps that lie between two screens and are passed over.
constexpr std::array kSkippedSteps{18, 31, 43};

}  // namespace

int TutorialBattleStep(int levelIndex) {
    return levelIndex >= 0 && levelIndex < static_cast<int>(kBattleSteps.size()) ? kBattleSteps[levelIndex] : -1;
}

TutorialAdvance AdvanceTutorial(int reached, int selectedLevel, int upgradeCount) {
    if (reached == TutorialStep::kFirstRunDone) return {.stored = reached, .stampsFirstRun = true};
    if (reached == TutorialStep::kLaunch) {
        const int battle = TutorialBattleStep(selectedLevel);
        return {.stored = battle < 0 ? reached : battle, .prepare = false};
    }
    if (reached == TutorialStep::kUpgrades) {
        const int done = upgradeCount >= 1 && upgradeCount <= 3 ? upgradeCount : 0;
        return {.stored = reached + done};
    }
    for (const int skipped : kSkippedSteps) {
        if (reached == skipped) return {.stored = reached + 1};
    }
    if (reached == TutorialStep::kLast) return {.stored = reached, .prepare = false, .completes = true};
    return {.stored = reached};
}

}  // namespace qm
