/*
 * Checks the tutorial in two ways: the step table through direct calls, and the running game
 * through scripted presses in its menu. The game tests share a fixture that saves a state in which
 * the tutorial is on; each test then sets its step, loads the menu and plays commands. Results are
 * read back from the saved progress and from nodes found by name, so renaming such a node breaks
 * these tests.
 */
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/tutorial/tutorial_steps.h"
#include "support/game_test.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;
using enum GameCurrencyType;

// A row holds the reached step, a level and an upgrade count, then the expected advance; fields
// left out of `expected` keep the defaults of TutorialAdvance and are compared as well. At step 6
// the level decides: 1 stores 3, 4 stores 34 and 9 stays at 6. At step 8 it is the upgrades: 3
// jump to 11, while 0 or 4 stay at 8.
TEST(TutorialSteps, TheTableJumpsWhereItSays) {
    const struct {
        int reached, level, upgrades;
        TutorialAdvance expected;
    } cases[] = {
        {2, 0, 0, {.stored = 2, .stampsFirstRun = true}},
        {6, 1, 0, {.stored = 3, .prepare = false}},
        {6, 4, 0, {.stored = 34, .prepare = false}},
        {6, 9, 0, {.stored = 6, .prepare = false}},
        {8, 0, 0, {.stored = 8}},
        {8, 0, 3, {.stored = 11}},
        {8, 0, 4, {.stored = 8}},
        {18, 0, 0, {.stored = 19}},
        {31, 0, 0, {.stored = 32}},
        {43, 0, 0, {.stored = 44}},
        {50, 0, 0, {.stored = 50, .prepare = false, .completes = true}},
        {12, 3, 2, {.stored = 12}},
    };
    for (const auto& [reached, level, upgrades, expected] : cases) {
        const TutorialAdvance got = AdvanceTutorial(reached, level, upgrades);
        EXPECT_EQ(got.stored, expected.stored) << reached;
        EXPECT_EQ(got.prepare, expected.prepare) << reached;
        EXPECT_EQ(got.stampsFirstRun, expected.stampsFirstRun) << reached;
        EXPECT_EQ(got.completes, expected.completes) << reached;
    }
    EXPECT_EQ(TutorialBattleStep(2), 21);
    EXPECT_EQ(TutorialBattleStep(5), -1);
}

class TutorialTest : public GameTest {
protected:
    // No scene is loaded here, so a test can still add its own gold or levels before ArriveAt
    // brings up the menu.
    void SetUp() override {
        GameTest::SetUp();
        Saved::UpdatePlayerPlane(0, 0, PlayerPlaneState::Available, false);
        Saved::firstRun.SetToNow();
        Saved::isTutorial.Set(true);
    }
    // The step is saved before the scene loads, so that the menu finds it in place when it starts.
    void ArriveAt(int step) {
        Saved::tutorialProgress.Set(step);
        Scenes::LoadNow("Menu");
        Play("wait 1");
    }
    static std::string Advice() { return Scenes::FindByName("AdviceBox/Speech")->Get<Text>()->text(); }
};

TEST_F(TutorialTest, OnlyTheStepsButtonsStayUsableAndPressingOneMovesOn) {
    Saved::gold.Set(5000);
    ArriveAt(7);
    EXPECT_FALSE(Scenes::FindByName("QuestsButton")->Get<Button>()->interactable());
    // Play raises when a command fails, so a locked button shows itself as an exception here.
    EXPECT_ANY_THROW(Play("tap QuestsButton"));
    Play("press HangarButton\nwait 1");
    EXPECT_EQ(Saved::tutorialProgress(), 8);
    EXPECT_TRUE(Scenes::FindByName("Tutorial/Pointer"));
    EXPECT_FALSE(Scenes::FindByName("Hangar/GearButton")->Get<Button>()->interactable());
    Play("press UpgradeButton\nwait 1");
    EXPECT_EQ(Saved::tutorialProgress(), 9);
}

TEST_F(TutorialTest, TheShadeLeavesOnlyTheStepsButtonInTheLight) {
    // A button counts as shaded when the centre of its screen bounds lies in one of the four panes
    // around the gap. A pane that merely overlaps its edge does not count.
    const auto shaded = [](const char* name) {
        const Vec2 centre = Scenes::FindByName(name)->Get<UiRect>()->ScreenBounds().center();
        for (const char* pane : {"Below", "Above", "Left", "Right"}) {
            const Ref<Node> shade = Scenes::FindByName(std::string("Tutorial/Shade/") + pane);
            if (shade->Get<UiRect>()->ScreenBounds().Contains(centre)) return true;
        }
        return false;
    };
    Saved::gold.Set(5000);
    ArriveAt(7);
    EXPECT_FALSE(shaded("HomePage/HangarButton"));
    EXPECT_TRUE(shaded("QuestsButton"));
    EXPECT_TRUE(shaded("HomePage/PlayButton"));
    // It moves with the step, to a button at the foot of another screen.
    Play("press HangarButton\nwait 1");
    EXPECT_FALSE(shaded("Hangar/UpgradeButton"));
    EXPECT_TRUE(shaded("Hangar/GearButton"));
}

TEST_F(TutorialTest, AdviceInPiecesTakesATapEachAndThenGoesAway) {
    ArriveAt(7);
    Play("wait 1");
    EXPECT_EQ(Advice(), "Welcome to base, pilot.");
    // Two pieces take two taps: the first swaps the text, and the second finds no piece left and
    // removes the box.
    Play("tap AdviceBox\nwait 1");
    EXPECT_EQ(Advice(), "The gold you bring home makes your plane stronger. Visit the hangar.");
    Play("tap AdviceBox\nwait 0.2");
    EXPECT_FALSE(Scenes::FindByName("Tutorial/AdviceBox"));
}

TEST_F(TutorialTest, ARefusedPlayKeepsItsStepAndLeavesTheScreenFree) {
    Saved::gold.Set(5000);
    Saved::playerMaxLevel.Set(2);
    for (int level = 0; level < 2; ++level) Saved::UpdatePlayerLevelData(100, 3, level, {1, 1, 1});
    ArriveAt(17);
    Play("press PlayButton\nwait 1.5");
    // The press at 17 reaches 18, for which the step table stores 19.
    EXPECT_EQ(Saved::tutorialProgress(), 19) << "step 18 is passed over";
    Play("press Level3\nwait 1");
    EXPECT_EQ(Saved::tutorialProgress(), 20);
    // Taking away the whole balance leaves no energy, so the start below is refused.
    Saved::SubtractMoney(Energy, Saved::energy());
    Play("press StartButton\nwait 1");
    EXPECT_EQ(Saved::tutorialProgress(), 20);
    EXPECT_FALSE(Scenes::FindByName("Tutorial/Blocker"));
    // This press is a check in itself: it would raise if the refused step still held the screen.
    Play("press CloseButton\nwait 1");
}

TEST_F(TutorialTest, TheLastStepEndsTheTutorial) {
    ArriveAt(46);
    Play("press DailyGiftButton\nwait 1\npress Day1\nwait 1\npress CustomButton\nwait 1");
    EXPECT_EQ(Saved::tutorialProgress(), 49);
    // Closing reaches 50, the row of the step table that completes the tutorial. The flag goes
    // off, but the progress stays at 50.
    Play("press CloseButton\nuntil text \"Training complete! The skies are yours, pilot.\" 2");
    EXPECT_FALSE(Saved::isTutorial());
    EXPECT_EQ(Saved::tutorialProgress(), 50);
    EXPECT_FALSE(Scenes::FindByName("Tutorial/Shade"));
}

}  // namespace
}  // namespace qm
