#pragma once

#include "engine/scene/component.h"

namespace qm {

class MyButton;
class Text;

// While it lasts, battles cost no energy.
bool HasUnlimitedEnergy();

// The wallet bar. Energy regenerates only while one of these is enabled, and catches up on the time away.
class TopPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Run(RegenerateEnergy()); }

    void DisplayMoney();
    void DisplayEnergy();

private:
    Routine RegenerateEnergy();

    Ref<MyButton> goldButton;
    Ref<MyButton> diamondButton;
    Ref<Text> energyText;
    Ref<Text> energyInfoText;
};

}  // namespace qm
