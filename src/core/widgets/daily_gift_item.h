#pragma once

#include "core/widgets/game_item.h"
#include "data/rewards/giftable.h"
#include "engine/ui/button.h"

namespace qm {

class BoxGift;
struct PlaneDeviceSpec;

// The cell in which every screen shows a reward: its picture and amount on a plate of its kind, a device with
// its stars, a plane's card, or a box that opens. It grants nothing.
class DailyGiftItem : public GameItem {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    // With `openBox`, a box opens on the device that has been rolled for it. Gacha screens have device cells
    // of their own. Both renderers give `isHighlight`.
    bool UpdateView(Ref<Giftable> reward, bool openBox = false, bool gachaPopup = false);
    // The cell as a day of the login calendar, from 0: ticked once claimed, highlighted while it can be.
    bool UpdateView(int day, Ref<Giftable> reward, bool openBox);

    Ref<Button> buttonComponent;

    // Of a calendar cell.
    Ref<Node> gemFX;
    Ref<Node> highlightBorder;
    Ref<Giftable> gift;
    int index = 0;
    int buttonIndex = 0;

private:
    enum class Plate { None, Coin, Gem, Energy, Reward };

    static Plate PlateOf(Ref<Giftable> reward);
    static Plate CalendarPlateOf(Ref<Giftable> reward);

    // What both renderers do: it undoes the last render, then shows the reward's own picture and amount.
    void ShowReward(Ref<Giftable> reward, Plate plate, bool openBox);
    void ShowPlate(Plate plate);
    void ShowCard(Ref<Giftable> card);
    Ref<Node> AddDeviceCell(DeviceType type, const PlaneDeviceSpec& device, bool gachaPopup);
    Routine ShowBoxItem();
    void RevealBoxDevice();
    void StopOpening();

    Ref<Text> indexText;
    Ref<Node> coinBackground;
    Ref<Node> gemBackground;
    Ref<Node> energyBackground;
    Ref<Node> rewardBackground;
    Ref<Node> BoxFX;
    Ref<Node> boxTransformDailyGift;

    // Popups fill their cells before they show them, so the opening waits for the cell to be enabled.
    Ref<BoxGift> boxToOpen;
    RoutineHandle opening;
};

}  // namespace qm
