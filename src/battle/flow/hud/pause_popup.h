#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

class GameController;
class Text;
class Toggle;
class UIController;

// The panel over a paused battle, with the sound switches. Hiding it resumes the battle.
class PausePopup : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateView();
    // Stops the battle under the panel, unless it is over or stopped already.
    void PauseBattle(const GameController& battle);

    Ref<UIController> panel;
    // The way out of the battle, which the player has agreed to.
    Signal<> onQuit;

private:
    void OnClickBackToMap();
    // Leaving gives up the battle and what it cost, so the player is asked first.
    void AskToQuit();

    // Modes without levels leave these two out.
    Ref<Text> levelText;
    Ref<Text> levelDiffText;
    Ref<Toggle> musicToggle;
    Ref<Toggle> soundToggle;
    Ref<Toggle> vibrateToggle;
    // They cover the ways out during the tutorial.
    Ref<Node> lockRematch;
    Ref<Node> lockHome;
};

// "STAGE 3" and "NORMAL".
std::string SelectedStageName();
std::string SelectedDifficultyName();

}  // namespace qm
