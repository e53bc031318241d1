/*
 * Draws a plane's present tier beside the next one and carries out the evolve once the player
 * pays. SetDataEvolve reads the saved progress, fills both sides and settles stateplane, which
 * then decides what the notice says and what a click on the button does. It must run before a
 * click, since it also sets the plane index and the card count that Evolve spends. Evolve saves
 * the result at once, while ShowPanelEvolveSucces reveals it after the effect.
 */
#include "hangar/planes/panel_evolve.h"

#include <algorithm>

#include "core/popups/info_popup.h"
#include "core/sound/play_default.h"
#include "core/widgets/my_button.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/group.h"
#include "hangar/planes/plane_cards.h"
#include "hangar/planes/plane_stage.h"
#include "hangar/planes/skill_list.h"
#include "hangar/widgets/spending.h"
#include "shell/menu/menu_scene_controller.h"

namespace qm {
namespace {

// Serves both as the life of the effect and as the wait before the success panel, so the one
// appears as the other goes.
constexpr float kEvolveSeconds = 2;
constexpr float kDimmed = 0.5f;
constexpr float kAdviceFontSize = 26;

std::string CapText(int cap) {
    return Format("{0} {1}", Localize("levelMax"), cap);
}

}  // namespace

QM_REGISTER(PanelEvolve);

void PanelEvolve::TierView::Describe(Fields& fields) {
    fields.Require("stage", stage);
    fields.Require("badge", badge);
    fields.Require("capText", capText);
}

void PanelEvolve::Describe(Fields& fields) {
    fields.Require("current", current);
    fields.Require("evolved", evolved);
    fields.Require("stats", stats);
    fields.Require("skill", skill);
    fields.Require("sliderCard", sliderCard);
    fields.Require("cardImage", cardImage);
    fields.Require("uniqueCardText", uniqueCardText);
    fields.Require("multiCardText", multiCardText);
    fields.Require("noticeText", noticeText);
    fields.Require("evolveButton", evolveButton);
    fields.Require("evolveGroup", evolveGroup);
    fields.Require("evolveEffect", evolveEffect);
    fields.Require("effectParent", effectParent);
    fields.Require("successPanel", successPanel);
    fields.Require("successBadge", successBadge);
    fields.Require("successPlane", successPlane);
    fields.Require("successSkill", successSkill);
    fields.Operation("EvolveButtonClick", &PanelEvolve::EvolveButtonClick);
}

void PanelEvolve::SetDataEvolve(int index) {
    indexPlane = index;
    const PlaneProgress plane(index);
    const PlaneLevel& row = plane.row();
    // Has to come before ShowCards, because it sets cardNeedfulEvolve, which becomes the maximum
    // of the card slider.
    ShowTiers(plane);
    ShowCards(plane);
    ShowPrice(*evolveButton, row.priceEvolve);
    skill->Show(plane.data->skillArray.at(row.dataEvolve.indexSkill));
    stats->ShowStats(plane, PlaneStats::Of(row));
    stats->ShowGains(PlaneStats::Of(row.dataEvolve) - PlaneStats::Of(row));

    // awaitsEvolve is tested first because mayEvolve is false in that case too, and the notice
    // would then blame missing cards. The price plays no part here; IfAffordable looks at it on
    // the click.
    stateplane = !plane.awaitsEvolve() ? StatePlane::Upgrade
                 : !plane.mayEvolve()  ? StatePlane::IncapabilityEvolve
                                       : StatePlane::MayEvolve;
    ShowState();
}

void PanelEvolve::ShowTiers(const PlaneProgress& plane) {
    // The badges and cards of a plane that has just evolved look ahead to its next evolve.
    const PlaneLevel& row = plane.isEvolved ? plane.nextRow() : plane.row();
    current.badge->Show(row);
    evolved.badge->Show(row.dataEvolve);
    current.stage->Show(indexPlane, plane.row().indexSkill);
    evolved.stage->Show(indexPlane, plane.row().dataEvolve.indexSkill);
    cardNeedfulEvolve = row.cardEvolve.value;

    // currentLevel counts from 0 and the caps from 1, hence the -1. An evolved plane is counted
    // one level on. The max keeps a plane with a high starting tier from showing lower caps: with
    // currentLevel 3 and a starting cap of, say, 20, level becomes 19.
    const int level = std::max(plane.spec.currentLevel + plane.isEvolved,
                               CheckLevelWhenUnAvaiable(plane.startingTier()) - 1);
    current.capText->SetText(CapText(CheckLevelEvolve(level, false)));
    evolved.capText->SetText(CapText(CheckLevelEvolve(level, true)));
}

void PanelEvolve::ShowCards(const PlaneProgress& plane) {
    const int unique = PlayerPrefsManager::GetUniqueCard(indexPlane);
    const int multi = PlayerPrefsManager::MultiCard();
    sliderCard->SetValue(unique, multi, cardNeedfulEvolve, false).UpdateProgressCard();
    uniqueCardText->SetText(Format("X{0}", unique));
    multiCardText->SetText(Format("X{0}", multi));
    cardImage->SetPicture(plane.thumbnail());
}

// Dims the group without disabling the button, since a click in the two states that rule out an
// evolve opens a popup with advice.
void PanelEvolve::ShowState() {
    const bool ready = stateplane == StatePlane::MayEvolve;
    evolveGroup->SetColor(kWhite.WithAlpha(ready ? 1 : kDimmed));
    noticeText->SetTerm(ready                               ? "notiEvolveShip"
                        : stateplane == StatePlane::Upgrade ? "NotiLevelMaxEvolve"
                                                            : "notiMoreCard");
}

void PanelEvolve::EvolveButtonClick() {
    switch (stateplane) {
        case StatePlane::MayEvolve:
            IfAffordable(PlaneProgress(indexPlane).row().priceEvolve, {this, &PanelEvolve::Evolve},
                         /*isPlaneScreen=*/true);
            break;
        case StatePlane::Upgrade:
            InfoPopup::Open({.title = Localize("titlePopupLevelEvolve"),
                             .description = Localize("contentPopupLevelEvolve"),
                             .customAction = {this, [this] { Get<UIController>()->Hide(); }},
                             .customButtonText = Localize("suggestPopupLevelEvolve"),
                             .customButtonCallHide = true})
                ->SettingButtonPopup(kAdviceFontSize);
            break;
        case StatePlane::IncapabilityEvolve: {
            const auto openShop = [] {
                MenuSceneController::instance->QuickGoToScreen(QuickViewScreen::CardShop, /*animated=*/true);
            };
            InfoPopup::Open({.title = Localize("titlePopupCardEvolve"),
                             .description = Localize("contentPopupLevelEvolve"),
                             .customAction = {this, openShop},
                             .customButtonText = ToUpper(Localize("buy")),
                             .customButtonCallHide = true});
            break;
        }
        // The evolve is already paid for and its effect is playing, so a click is dropped rather
        // than paying again.
        case StatePlane::WaitEvolve: break;
    }
}

void PanelEvolve::Evolve() {
    stateplane = StatePlane::WaitEvolve;
    Destroy(Instantiate(evolveEffect, effectParent), kEvolveSeconds);
    EvolvePlane(indexPlane, cardNeedfulEvolve);

    // Built after EvolvePlane has saved, because isEvolved is worked out in the constructor and
    // the thumbnail follows the saved skill index. Built earlier, the badge would show the old
    // tier.
    const PlaneProgress plane(indexPlane);
    successBadge->ShowCurrent(plane);
    successPlane->SetPicture(plane.thumbnail());
    successSkill->Show(plane.data->skillArray.at(plane.tier()));
    Run(ShowPanelEvolveSucces());
}

Routine PanelEvolve::ShowPanelEvolveSucces() {
    // The evolve is saved by now, so the wait holds back only the reveal. The state then becomes
    // Upgrade, and a further click advises levelling up until SetDataEvolve runs again.
    co_await Seconds(kEvolveSeconds);
    PlayEffect(SoundType::UpgradeSuccess);
    successPanel->Show();
    stateplane = StatePlane::Upgrade;
}

}  // namespace qm
