#pragma once

#include <optional>
#include <string_view>

#include "battle/flow/i_game_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/sound/sound_type.h"

namespace qm {

class Animator;
class GameController;
class LevelEnviroment;
class Text;
struct StageDiff;

// What a long run of kills is greeted with.
struct Praise {
    std::string_view word;
    SoundType sound;
};
std::optional<Praise> PraiseFor(int combo);

// The base of every game mode's scene controller: the battle's music, the combo display, pausing when the
// player looks away, and the shops that open over a battle.
class MainPlaySceneController : public SceneController, public IGameController {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void QuickGoToScreen(QuickViewScreen screen, bool animated = false) override;

    void StartGame() override {}
    void FinishGame(bool /*canRevive*/) override {}
    void PauseGame() override {}
    void UpdateCombo() override;
    // The HUD, with its banners, warnings and praise.
    std::vector<Ref<Node>> LaterSights() const override;

    // A popup or a shop is open, or the scene is being left.
    bool IsCovered() const;

    Ref<GameController> gameController;
    Ref<UIController> allItemShopCanvas;

protected:
    void OnDestroyBeforeQuit() override;
    // Pauses the battle; once it has ended, takes the way out of its results that the back key stands for.
    void OnPhysicalBackClicked() override;

    // Shows the scenery of a stage while the plane flies in.
    void PrepareStage(const StageDiff& diff);
    // The same, for a battle that counts for nothing, flown in a lent plane.
    void PreparePractice(const StageDiff& diff, int planeIndex, int planeLevel);
    void StartStage(const StageDiff& diff);
    // Ends when the plane has left the screen.
    Routine FlyOut();
    static void PlayBattleMusic();
    // Returns every pooled object with one of these tags to its pool, such as the shots still in the air.
    static void ReturnToPools(std::initializer_list<std::string_view> tags);

private:
    Ref<UIController> praiseText;
    Ref<Animator> comboAnim;
    Ref<Text> comboText;
};

}  // namespace qm
