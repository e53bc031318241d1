#pragma once

#include "data/enums.h"
#include "hangar/planes/plane_screen.h"

namespace qm {

class GroupSkillCustom;
class PanelEvolve;
class PvPStatsPopup;
class SliderCard;
class TierBadge;
class XmasController;

// The hangar: the whole roster, with each plane's level, tier, cards and skills, and the ways to unlock and
// to evolve it.
class PanelGearPlaneManage : public PlaneScreen {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void OnView() override;
    void OnUnview() override;
    void ViewItem(int index) override;
    void TryOut() override;

    // With `Card` or with `Diamond`.
    void UnlockItem(GameCurrencyType route);
    void EvolvePlane();
    // Turns to the selected plane, which is the one that takes equipment, and raises `onEquipment`.
    void Equipment();
    void OnClickEventButton();
    // Opens the hangar with that plane on show.
    void OpenOn(int plane);
    // Back where the hangar was opened from: the profile when that lies beneath it, else the home tab, or the
    // map with its level panel, which lie beneath every screen.
    void OnClickBack();

    Signal<> onEquipment;

private:
    void DisplayAirplane() override;
    void DisplayOwned(const PlaneProgress& plane);
    void DisplayLocked(const PlaneProgress& plane);
    void CelebrateUnlock();
    void NotiEquipment();

    // For developers.
    void UpUniqueCard();
    void UpMultiCard();

    Ref<TierBadge> tierBadge;
    Ref<SliderCard> sliderCard;
    Ref<GroupSkillCustom> skills;
    Ref<PanelEvolve> panelEvolve;
    Ref<XmasController> festival;     // Sells the event's plane while it runs.
    Ref<PvPStatsPopup> panelProfile;  // Opens the hangar on a plane of its fleet, and stays open beneath it.

    Ref<Node> equipmentButton;
    Ref<Node> notifyEquipment;
    Ref<Node> evolveButton;
    Ref<Node> evolveProgressButton;
    Ref<Button> unlockButton;
    Ref<MyButton> unlockGemButton;
    Ref<Node> eventButton;
    Ref<Node> maxText;
    Ref<Node> maxEvolveNotice;
    Ref<Node> testButtonPanel;

    Ref<Node> unlockEffect;
    Ref<Node> effectParent;
};

}  // namespace qm
