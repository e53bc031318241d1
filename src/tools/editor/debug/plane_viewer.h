// A viewer for the planes of a demo scene: one enemy plane and one player plane shown at a time, firing, and
// stepped through in turn. The planes are only looked at: they are no target and no danger. On a page of the
// editor they show while the page does.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Airplane;
class Player;
class Text;

// The index one step away, round at both ends.
int StepRound(int index, int step, int count);

class DemoEnemy : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void NextE() { StepEnemy(1); }
    void PrevE() { StepEnemy(-1); }
    void NextP() { StepPlayer(1); }
    void PrevP() { StepPlayer(-1); }

    std::vector<Ref<Airplane>> planes;
    std::vector<Ref<Player>> players;
    int currentIndexE = 0;
    int currentIndexP = 0;

private:
    void StepEnemy(int step);
    void StepPlayer(int step);
    void ShowEnemy();
    void ShowPlayer();
    void HideEnemy();
    void HidePlayer();

    bool started = false;

    Ref<Text> nameText;
};

}  // namespace qm
