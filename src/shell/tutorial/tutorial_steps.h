#pragma once

namespace qm {

// The guided tutorial's step numbers that the game itself relies on; the rest are the scenes' business.
namespace TutorialStep {
inline constexpr int kFirstFlight = 0;
inline constexpr int kFirstWin = 1;
inline constexpr int kFirstRunDone = 2;
inline constexpr int kWonSecondLevel = 3;
inline constexpr int kAfterLoss = 4;       // A lost tutorial battle starts over from here.
inline constexpr int kLaunch = 6;          // Reached by the Play that starts a tutorial battle.
inline constexpr int kUpgrades = 8;        // Shortened by the upgrades that were already made.
inline constexpr int kMapLevel3 = 19;
inline constexpr int kMapLevel5 = 32;
inline constexpr int kFirstFusionItem = 38;
inline constexpr int kDailyGiftCell = 47;  // Polled until the calendar has placed its cell.
inline constexpr int kDailyGiftClaim = 48;
inline constexpr int kLast = 50;
}  // namespace TutorialStep

// What reaching a step does to the stored progress.
struct TutorialAdvance {
    int stored = 0;
    bool prepare = true;     // Prepare the stored step at once.
    bool stampsFirstRun = false;
    bool completes = false;  // The tutorial is over.
};

// The step table: the player has just pressed the button of step `reached - 1`.
TutorialAdvance AdvanceTutorial(int reached, int selectedLevel, int upgradeCount);

// The progress that a tutorial battle on a level leaves behind, or -1 for a level that has none.
int TutorialBattleStep(int levelIndex);

}  // namespace qm
