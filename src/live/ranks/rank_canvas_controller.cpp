/*
 * Switches the rank screen between its three boards and has each page load once, until a name
 * change makes them all due again. Enabling the screen asks for the campaign board first,
 * whichever tab is open, and then reopens the current tab. A page ignores a request while it is
 * loading, so the calls here may overlap.
 */
#include "live/ranks/rank_canvas_controller.h"

#include "core/events/event_dispatcher.h"
#include "data/data_manager.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "live/ranks/rank_scene_controller.h"

namespace qm {

QM_REGISTER(RankCanvasController);

void RankCanvasController::Describe(Fields& fields) {
    TabStrip::Describe(fields);
    fields.Require("pages", pages);
    fields.Require("rankMilitaryIcon", rankMilitaryIcon);
    fields.Require("nameMilitaryRankText", nameMilitaryRankText);
    fields.Require("titleRank", titleRank);
    fields.Operation("updatePVPView", &RankCanvasController::updatePVPView);
}

// The boards still have the old name.
void RankCanvasController::OnCreate() {
    RegisterListener(EventID::OnPlayerChangeName, this, [this] { updated = {}; });
}

void RankCanvasController::OnEnable() {
    UpdateAllView();
    SelectTab(currentIndex);
}

void RankCanvasController::SelectTab(int index) {
    TabStrip::SelectTab(index);
    LoadOnce(index);
    titleRank->SetTerm(index == kWorldBoss ? "world boss" : "campaign");
    titleRank->node->SetActive(index != kMilitary);
    rankMilitaryIcon->node->SetActive(index == kMilitary);
    nameMilitaryRankText->node->SetActive(index == kMilitary);

    // Until a campaign report has got through, each tab change authenticates again and asks the
    // campaign page for a fresh board, even when another tab is open.
    if (LeaderboardManager::Instance()->loaded) return;
    LeaderboardManager::Instance()->Authenticate();
    pages[kCampaign]->OnView();
}

void RankCanvasController::UpdateAllView() {
    const StarRankData& ranks = DataManager::Instance().starRankData;
    const StarRankMedal& medal = ranks.starRank.at(ranks.CurrentStarRank());
    rankMilitaryIcon->SetPicture(medal.sprite);
    nameMilitaryRankText->SetText(medal.Title());
    LoadOnce(kCampaign);
}

void RankCanvasController::updatePVPView() {
    pages[kWorldBoss]->OnView();
}

void RankCanvasController::LoadOnce(int tab) {
    // The flag goes up before the page answers, so it marks a load that was asked for, not one
    // that succeeded.
    if (!std::exchange(updated.at(tab), true)) pages[tab]->OnView();
}

}  // namespace qm
