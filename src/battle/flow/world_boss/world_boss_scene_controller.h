#pragma once

#include "battle/flow/challenge_scene_controller.h"

namespace qm {

// One fight against the world boss: as much damage as the player can deal before the clock runs out.
class WorldBossSceneController : public ChallengeSceneController {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void StartGame() override;
    void FinishGame(bool canRevive) override;

private:
    void StartTimeCount();
    void UpdateTime();
    void KillBoss();
    Routine ShowEndPanelAfterSecond(float sec);

    std::array<Ref<Text>, 3> skillNumber;
    Ref<Text> textTime;

    float timeCount = 0;
    bool startTimeCount = false;
    bool firstKillBoss = false;
};

}  // namespace qm
