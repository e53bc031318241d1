/*
 * Shows one plane of the roster at a time and offers whichever ways it has to be unlocked or
 * evolved. ViewItem leads through the base screen, and DisplayAirplane redraws from saved data,
 * hiding the optional parts before DisplayOwned or DisplayLocked turns on those that apply. An
 * action changes the saved data first and redraws afterwards, so no button keeps a state of its
 * own. Evolving is handed to PanelEvolve, and spending to the functions of plane_progress.
 */
#include "hangar/planes/panel_gear_plane_manage.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/info_popup.h"
#include "core/popups/ui_controller.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/text/localization.h"
#include "engine/ui/group.h"
#include "hangar/planes/panel_evolve.h"
#include "hangar/planes/plane_cards.h"
#include "hangar/planes/skill_list.h"
#include "hangar/profile/pvp_stats_popup.h"
#include "hangar/wallet/player_wallet.h"
#include "hangar/widgets/spending.h"
#include "live/events/xmas_controller.h"
#include "shell/menu/menu_scene_controller.h"
#include "shell/menu/upgrade_badges.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr int kListPlaces = 10;
// Passed for a locked plane, where no entry of the skill array is reached yet.
constexpr int kNoSkill = -1;
constexpr float kUnlockEffectSeconds = 1;
constexpr int kTestUniqueCards = 20;
constexpr int kTestMultiCards = 2;
constexpr float kDimmed = 0.5f;

}  // namespace

QM_REGISTER(PanelGearPlaneManage);

void PanelGearPlaneManage::Describe(Fields& fields) {
    PlaneScreen::Describe(fields);
    fields.Require("tierBadge", tierBadge);
    fields.Require("sliderCard", sliderCard);
    fields.Require("skills", skills);
    fields.Add("panelEvolve", panelEvolve);
    fields.Add("festival", festival);
    fields.Add("panelProfile", panelProfile);
    fields.Require("equipmentButton", equipmentButton);
    fields.Require("notifyEquipment", notifyEquipment);
    fields.Require("evolveButton", evolveButton);
    fields.Require("evolveProgressButton", evolveProgressButton);
    fields.Require("unlockButton", unlockButton);
    fields.Require("unlockGemButton", unlockGemButton);
    fields.Require("eventButton", eventButton);
    fields.Require("maxText", maxText);
    fields.Require("maxEvolveNotice", maxEvolveNotice);
    fields.Require("testButtonPanel", testButtonPanel);
    fields.Require("unlockEffect", unlockEffect);
    fields.Require("effectParent", effectParent);
    fields.Add("onEquipment", onEquipment);
    fields.Operation("UnlockItem", &PanelGearPlaneManage::UnlockItem);
    fields.Operation("EvolvePlane", &PanelGearPlaneManage::EvolvePlane);
    fields.Operation("Equipment", &PanelGearPlaneManage::Equipment);
    fields.Operation("OnClickEventButton", &PanelGearPlaneManage::OnClickEventButton);
    fields.Operation("OpenOn", &PanelGearPlaneManage::OpenOn);
    fields.Operation("OnClickBack", &PanelGearPlaneManage::OnClickBack);
    fields.Operation("UpUniqueCard", &PanelGearPlaneManage::UpUniqueCard);
    fields.Operation("UpMultiCard", &PanelGearPlaneManage::UpMultiCard);
}

void PanelGearPlaneManage::OnCreate() {
    RegisterListener(EventID::NotifyEquipment, this, &PanelGearPlaneManage::NotiEquipment);
}

// Does nothing while the node is inactive, so the list is built only for a hangar that is on show.
void PanelGearPlaneManage::OnView() {
    if (!node->IsActive()) return;
    testButtonPanel->SetActive(false);
    NotiEquipment();
    BuildList(Count(DataManager::Instance().playerPlanes), kListPlaces);
}

void PanelGearPlaneManage::OnUnview() {
    PlaneScreen::OnUnview();
    if (skills) skills->HidenInfoSkill();
}

void PanelGearPlaneManage::ViewItem(int index) {
    // Taken off the list of new planes before the base runs, so whatever it draws from that list
    // already counts the plane as seen.
    Saved::planeNewList.Remove(index);
    PlaneScreen::ViewItem(index);
}

void PanelGearPlaneManage::DisplayAirplane() {
    const PlaneProgress plane(currentIndex);
    // Brings the saved skill index up to the row's but never lowers it: saved 1 with row 2 becomes
    // 2, while saved 3 with row 2 stays, because an evolve raises the saved index before the level
    // moves on. It comes before the base draws, as the plane's thumbnail is picked by this index.
    if (Saved::GetIndexSkill(currentIndex) < plane.row().indexSkill)
        Saved::SetIndexSkill(currentIndex, plane.row().indexSkill);
    PlaneScreen::DisplayAirplane();

    // Each redraw starts with these hidden, so the branches below need only switch parts on. It
    // also clears the notice that EvolvePlane raises on the last row.
    for (const Ref<Node>& part : {evolveButton, evolveProgressButton, eventButton, maxText, maxEvolveNotice,
                                  Ref(unlockButton->node), Ref(unlockGemButton->node)}) {
        part->SetActive(false);
    }
    levelText->SetText(plane.LevelText());
    tierBadge->ShowCurrent(plane);
    stats->ShowTotals(plane, PlaneTotals::Of(currentIndex));
    plane.spec.IsAvailable() ? DisplayOwned(plane) : DisplayLocked(plane);
}

void PanelGearPlaneManage::DisplayOwned(const PlaneProgress& plane) {
    const int skillTier = Saved::GetIndexSkill(currentIndex);
    // On a row that must evolve, the saved index tells whether the evolve has been made, which the
    // row alone cannot. Other rows give their own index.
    skills->SetDataSkill(plane.data->skillArray, plane.row().mustEvolve ? skillTier : plane.row().indexSkill);
    equipmentButton->SetActive(true);
    // Hidden once the last skill is reached: with four skills it shows for indexes 0 to 2 and goes
    // at 3.
    evolveProgressButton->SetActive(skillTier < Count(plane.data->skillArray) - 1);
    // It still opens the comparison of the tiers, but looks ready only when an evolve would go through.
    evolveProgressButton->Get<Group>()->SetColor(kWhite.WithAlpha(plane.mayEvolve() ? 1 : kDimmed));
    evolveButton->SetActive(plane.awaitsEvolve());
    maxText->SetActive(plane.isLastRow());

    const int cardsNeeded = (plane.isEvolved ? plane.nextRow() : plane.row()).cardEvolve.value;
    // The last tier has nothing to collect cards for.
    const bool collecting = cardsNeeded > 0 && !plane.isLastRow();
    // With nothing to collect, the card still shows how many cards are held but drops the
    // separator and the maximum.
    sliderCard->SetValue(Saved::GetUniqueCard(currentIndex), Saved::MultiCard(), cardsNeeded, !collecting)
        .UpdateProgressCard();
    if (plane.isLastRow()) {
        stats->ShowGains("Max");
    } else {
        stats->ShowGains(plane.UpgradeGains());
    }
}

void PanelGearPlaneManage::DisplayLocked(const PlaneProgress& plane) {
    const UnLockPlane& routes = plane.data->unlockPlane;
    const int cards = Saved::GetUniqueCard(currentIndex);
    skills->SetDataSkill(plane.data->skillArray, kNoSkill);
    // Shared cards are passed as 0 because an unlock takes the plane's own cards only.
    sliderCard->SetValue(cards, 0, routes.unlockCard.value, false).UpdateProgressCard();
    stats->ShowGains("");

    // Exactly one button shows. Enough cards win over the other routes; failing that comes the
    // event, then diamonds, and last the card button, disabled. With 30 cards needed, 30 held
    // gives an enabled card button, while 29 held with both other routes open gives the event
    // button.
    const bool hasCards = cards >= routes.unlockCard.value;
    if (!hasCards && routes.unlockEvent.isUnlock) {
        eventButton->SetActive(true);
    } else if (!hasCards && routes.unlockGem.isUnlock) {
        unlockGemButton->node->SetActive(true);
        ShowPrice(*unlockGemButton, {GameCurrencyType::Diamond, routes.unlockGem.value});
    } else {
        unlockButton->node->SetActive(true);
        unlockButton->SetInteractable(hasCards);
    }
}

// A plane that is already owned is left alone, so a repeated call cannot charge for it twice. Any
// route other than Diamond is treated as the card route, and in both the unlock waits in a
// callback until the means are confirmed.
void PanelGearPlaneManage::UnlockItem(GameCurrencyType route) {
    const PlaneProgress plane(currentIndex);
    if (plane.spec.IsAvailable()) return;
    if (route == GameCurrencyType::Diamond) {
        const auto unlock = [this] {
            UnlockPlaneWithDiamonds(currentIndex);
            CelebrateUnlock();
        };
        IfAffordable({route, plane.data->unlockPlane.unlockGem.value}, {this, unlock},
                     /*isPlaneScreen=*/true);
        return;
    }
    const auto onAnswer = [this](bool hasCards) {
        if (!hasCards) return;
        UnlockPlaneWithCards(currentIndex);
        CelebrateUnlock();
    };
    PlayerWallet::RequestCardPlane(currentIndex, plane.data->unlockPlane.unlockCard.value,
                                   MenuSceneController::instance, {this, onAnswer}, true);
}

void PanelGearPlaneManage::CelebrateUnlock() {
    Destroy(Instantiate(unlockEffect, effectParent), kUnlockEffectSeconds);
    // The plane is now owned, so a fresh reading swaps the unlock buttons for those of
    // DisplayOwned.
    DisplayAirplane();
}

// Only opens the comparison; the free function of the same name in plane_progress is the one that
// spends and saves. Inside this class the member hides that function, so a plain call here would
// reach the member.
void PanelGearPlaneManage::EvolvePlane() {
    if (PlaneProgress(currentIndex).isLastRow()) {
        maxEvolveNotice->SetActive(true);
        return;
    }
    // The panel is filled before it is shown, so it never opens on the plane of an earlier visit.
    panelEvolve->SetDataEvolve(currentIndex);
    panelEvolve->Get<UIController>()->Show();
}

void PanelGearPlaneManage::TryOut() {
    if (!Saved::isTutorial()) PlaneScreen::TryOut();
}

void PanelGearPlaneManage::Equipment() {
    // Comes before the signal, so listeners run once the hangar has turned to the selected plane.
    ViewItem(Saved::selectedAirplane());
    onEquipment.Emit();
}

void PanelGearPlaneManage::OnClickEventButton() {
    // The plane's index doubles as its GiftPlaneType value, so the order of the roster and that of
    // the enum must agree. Santa leads to the festival while it runs and to a notice otherwise,
    // including when no festival is attached. For planes other than the two named here a click
    // does nothing.
    const auto plane = static_cast<GiftPlaneType>(currentIndex);
    if (plane == GiftPlaneType::Santa && festival && festival->IsRunning()) {
        // The festival's screen takes the hangar's place, as the card draw does for its plane.
        if (!festival->IsOpenToPlayer()) return festival->GoXmas();
        MenuSceneController::instance->QuickGoToScreen(QuickViewScreen::XmasScreen, /*animated=*/true);
    } else if (plane == GiftPlaneType::Santa) {
        InfoPopup::Open({.title = Localize("notice"), .description = Localize("coming_soon")});
    } else if (plane == GiftPlaneType::NovaEagle) {
        MenuSceneController::instance->QuickGoToScreen(QuickViewScreen::GachaRowScreen, /*animated=*/true);
    }
}

void PanelGearPlaneManage::OpenOn(int plane) {
    // An index outside the roster is ignored and the hangar stays closed: with 8 planes, 0 to 7
    // pass. The choice is stored before Show, so it is in place when the screen opens.
    if (plane < 0 || plane >= Count(DataManager::Instance().playerPlanes)) return;
    Saved::viewedPlane.Set(plane);
    Get<UIController>()->Show();
}

void PanelGearPlaneManage::OnClickBack() {
    Get<UIController>()->Hide();
    // A level, an unlock or another plane selected here changes what the profile shows, its picture among it.
    if (panelProfile && panelProfile->node->IsActive()) panelProfile->Redraw();
}

void PanelGearPlaneManage::NotiEquipment() {
    const int unseen = NewDeviceCount();
    notifyEquipment->SetActive(unseen > 0);
    // At zero the badge has just been switched off, so the search must include inactive nodes to
    // find its text.
    notifyEquipment->GetInChildren<Text>(Search::IncludeInactive)->SetText(ToText(unseen));
}

void PanelGearPlaneManage::UpUniqueCard() {
    // Saved first and then viewed again, so the slider and the buttons follow the new count: 5
    // cards become 25.
    Saved::SetUniqueCard(currentIndex, Saved::GetUniqueCard(currentIndex) + kTestUniqueCards);
    ViewItem(currentIndex);
}

void PanelGearPlaneManage::UpMultiCard() {
    Saved::MultiCard.Add(kTestMultiCards);
    ViewItem(currentIndex);
}

}  // namespace qm
