#pragma once

#include "core/popups/ui_controller.h"

namespace qm {

class MenuBottomButtonControler;

// Puts the main menu away while a full screen covers it, and lights the quest badge when it is back.
class UIPerformanceOpimizer : public Component, public MenuBackground {
public:
    // Ahead of any screen that shows itself as it is created.
    static constexpr int kOrder = -10;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void HideBackgroundPanel() { SetBackgroundPanelActive(false); }
    void ShowBackgroundPanel(bool unhideMainMenu, Action done) override;
    void SetBackgroundPanelActive(bool active) override { mainMenuCanvas->SetActive(active); }

private:
    // Looks at one goal at a time, so that no frame pays for them all.
    Routine CheckQuests();

    Ref<Node> mainMenuCanvas;  // With the plane and the pets.
    Ref<Node> questNotify;
    Ref<MenuBottomButtonControler> menubottom;
    RoutineHandle questCheck;
};

}  // namespace qm
