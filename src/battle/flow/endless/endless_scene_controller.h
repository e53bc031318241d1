#pragma once

#include "battle/flow/challenge_scene_controller.h"

namespace qm {

class ParticleSystem;

// One endless run: six phases flown in a row on one life, each in a difficulty drawn by lot.
class EndlessSceneController : public ChallengeSceneController {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void StartGame() override;
    void FinishGame(bool canRevive) override;

    int indexLevel = 0;  // The phase, from 0.

private:
    void OnDestroyBeforeQuit() override;
    const StageDiff& stage() const;
    int PointsEarned() const;
    bool IsAlive() const;

    Routine StartingGame(float delay);
    Routine HandOver();
    void OnChangeWaveEndless();
    void BookDeath();
    void BookFullClear();
    Routine ShowEndPanelAfterSecond(float sec, float timescale);

    Ref<Node> waveBanner;
    Ref<Text> waveText;
    Ref<Text> textWave;
    std::vector<Ref<ParticleSystem>> cloud;

    int realIndex = 0;     // The phase's difficulty.
    int currentPoint = 0;  // What a teleport has skipped.
    float timeCount = 0;
    RoutineHandle intro;
};

}  // namespace qm
