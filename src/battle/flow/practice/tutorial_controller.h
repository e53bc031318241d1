#pragma once

#include "battle/flow/main_play_scene_controller.h"

namespace qm {

class Pet;
class ProgressButton;
class SteeringLesson;
class SubWeapon;

// A scripted flight that teaches steering, pets and the skill button in turn. It counts for nothing, except
// that it ends the first run.
class TutorialController : public MainPlaySceneController {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void FinishGame(bool /*canRevive*/) override { Run(Finish()); }
    void PauseGame() override;
    void UpdateCombo() override {}
    bool BeginMovePlayerTutorial(Ref<Player> plane) override;
    void BeginUseSkill() override;

private:
    void StartBattle();
    void GiveSubWeapon();
    void UseSkill(SubWeapon& weapon);
    Routine TeachPets();
    Ref<Pet> CreatePet(int index, int slot);
    static void ShowAboveHint(Pet& pet, bool above);
    Routine Finish();
    void SkipTutorial();
    void Back();

    Ref<SteeringLesson> steeringLesson;
    Ref<Node> useSkillTutorial;
    Ref<Node> petMoveTutorial;
    Ref<Node> fxButton;
    Ref<UIController> pausePopUp;
    Ref<ProgressButton> skillButtonPrefab;
    Ref<Node> skillPanel;

    Ref<Player> player;
    Ref<ProgressButton> buttonSkill;
    bool startGame = false;
    float time = 0;  // Since the battle started.
};

}  // namespace qm
