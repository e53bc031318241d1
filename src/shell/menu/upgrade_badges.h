#pragma once

#include "data/enums.h"
#include "engine/scene/component.h"

namespace qm {

// How many devices the player has not looked at yet.
int NewDeviceCount();

// Lights the menu's hints that something can be done. They are worked out whenever the menu is uncovered.
class CheckPlaneUpgradeFX : public Component {
public:
    // Whether the player can afford the plane's next step: its unlock, a level or an evolve.
    static bool CheckPlaneCanUpgrade(int plane);
    // Whether that shop has a video to watch now.
    static bool VideoShopCheck(ShopVideoType type);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckVipTicket();
    void CheckUpgradeFX();
    void CheckStarBoxNotice();
    void CheckNoticeVideoShop();

private:
    Ref<Node> playerUpgradeCheckFX;
    Ref<Node> playerNewpLane;
    Ref<Node> leftPetUpgradeCheckFX;
    Ref<Node> rightPetUpgradeCheckFX;
    Ref<Node> vipButton;
    Ref<Node> vipButtonHide;
    Ref<Node> starBoxNotice;
    Ref<Node> videoShopNotice;
    Ref<Node> videoShopNoticeInShop;
    Ref<Node> notifyWorldBoss;
    Ref<Node> notifyEndless;
    Ref<Node> notifyMission;
};

}  // namespace qm
