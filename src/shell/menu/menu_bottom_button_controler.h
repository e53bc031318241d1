#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class AnimatorController;
class UIController;

// The menu's tab bar: it slides one page out and the next one in.
class MenuBottomButtonControler : public Component {
public:
    static constexpr int kHomeTab = 1;
    static constexpr int kShopTab = 2;
    static constexpr int kRankTab = 3;

    void Describe(Fields& fields) override;
    // A slide that a full screen cut short is not resumed.
    void OnEnable() override { ShowAtOnce(currentValue); }

    int CurrentValue() const { return currentValue; }
    void ChangeViewPanel(int tab);
    // Without the slide.
    void ShowAtOnce(int tab);
    void UpdateHighLight(int tab);
    // The pets of the home tab.
    void ViewmainMenuContent(bool show);
    // Puts the home tab at rest.
    void ResetDefault();

private:
    void SetSlide(int tab, Ref<AnimatorController> slide);

    int currentValue = kHomeTab;
    std::vector<Ref<Node>> highLightButton;
    std::vector<Ref<UIController>> UIPanel;
    // Each enters from, and leaves towards, the side that it is named after.
    Ref<AnimatorController> animLeft;
    Ref<AnimatorController> animRight;
    Ref<Node> petLeft;
    Ref<Node> petRight;
};

}  // namespace qm
