#pragma once

#include "engine/prelude.h"

namespace qm {

class Button;
class Image;
class SceneController;
class Text;
class UIController;

// Sells energy for diamonds a few times a day, dearer each time; while energy is unlimited it sells none.
class EnergyRechargePopup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { View(); }

    void OnRechargeEnergy();

private:
    void View();
    // Shows the price of the next purchase, or that there is none; both states are set on every show.
    void ShowPrice(bool hasPrice);

    Ref<UIController> panel;
    Ref<Text> energyNumber;
    Ref<Text> gemCost;
    Ref<Text> dayLimit;
    Ref<Node> maxText;
    Ref<Image> imageGem;
    Ref<Button> rechargeButton;
    Ref<Text> buttonText;
    Ref<Node> unlimitedText;
    Ref<SceneController> sceneController;
};

}  // namespace qm
