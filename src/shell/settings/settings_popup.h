#pragma once

#include "engine/scene/component.h"

namespace qm {

class Text;
class UIToggle;

// The player's switches, their account, and the links to the game's pages.
class SettingsPopup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void ToggleMusic(bool selected);
    void ToggleSound(bool selected);
    void ToggleVibrate(bool selected);
    void CloseSetting();

private:
    Ref<UIToggle> musicButton;
    Ref<UIToggle> soundButton;
    Ref<UIToggle> vibrateButton;
};

}  // namespace qm
