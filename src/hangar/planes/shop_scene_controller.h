#pragma once

#include "data/enums.h"
#include "hangar/planes/plane_screen.h"

namespace qm {

class GameItemHasStar;

// The plane shop: it sells the first six planes for gold as the campaign opens them, and shows what each
// carries. The hangar has taken its place in the menu.
class ShopSceneController : public PlaneScreen {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnView() override;

    void UnlockItem();
    void ShowPlaneNotBoughtPopup();

private:
    void DisplayAirplane() override;
    void DisplayGains(const PlaneProgress& plane);
    void DisplayOffer(const PlaneProgress& plane);
    // What is fitted on the plane on show: the slots, their bonuses and the load.
    void DisplayDevices();
    void DisplaySlots(DeviceType type, const std::vector<Ref<GameItemHasStar>>& cells);
    void DisplaySubIndexFromDevices();

    Ref<MyButton> buyButton;
    Ref<Node> getNowButton;
    Ref<Node> buttonQuickGoGacha;
    Ref<Node> lockObject;
    Ref<Text> lockConditionText;

    // Each has a child "Badge", which hints at a spare device.
    std::vector<Ref<GameItemHasStar>> equips;
    std::vector<Ref<GameItemHasStar>> subWeapons;
    Ref<Node> noSlotButtons;  // Covers the slots of a plane that the player lacks.
    Ref<Node> subIndexPrefab;
    Ref<Node> subIndexContainer;
    Ref<Node> bonuses;  // The list that holds them.
};

}  // namespace qm
