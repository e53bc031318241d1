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
    void OnDisable() override;

    void ToggleMusic(bool selected);
    void ToggleSound(bool selected);
    void ToggleVibrate(bool selected);
    void ShareFB();
    void LoginFacebook();
    void OnLoginSuccess(bool needReloadData);
    void CloseSetting();

private:
    void ChangePlayerName();

    Ref<UIToggle> musicButton;
    Ref<UIToggle> soundButton;
    Ref<UIToggle> vibrateButton;
    Ref<Node> btnLogin;
    Ref<Text> playerNameText;
    // The buttons that lead to the game's pages, offered only where a page has an address.
    Ref<Node> shareButton;
    Ref<Node> communityButton;
    Ref<Node> newsButton;
    Ref<Node> termsButton;
    Ref<Node> privacyButton;
};

}  // namespace qm
