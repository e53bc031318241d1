#pragma once

#include "engine/prelude.h"

namespace qm {

class Button;
class UIController;

// Spreads the player's referral: as a link, or as an invitation that carries it.
class InviteFriendUIController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void ShareCommon();
    void ShareFBMessenger();
    void InviteFacebook();

private:
    Ref<Button> btnShareCommon;
    Ref<Node> btnShareMessenger;
    Ref<Node> btnInviteFacebook;
    Ref<UIController> connectFacebookPanel;
};

}  // namespace qm
