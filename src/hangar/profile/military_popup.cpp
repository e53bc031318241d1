/*
 * Opens the promotion popup and fills it for the new rank. Open queues a routine on the current
 * scene controller, which waits for its turn before OpenNow creates the popup and
 * UpdateInfoMilitaryRank sets the medal, texts, clip and sound.
 */
#include "hangar/profile/military_popup.h"

#include "core/scenes/scene_controller.h"
#include "core/sound/play_default.h"
#include "data/data_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

QM_REGISTER(MilitaryPopup);

void MilitaryPopup::Open(int rank) {
    if (const Ref<SceneController> scene = Scenes::Find<SceneController>()) {
        scene->Run(OpenInTurn(scene, rank));
    } else {
        // Without a scene controller there is no turn to wait for.
        OpenNow(rank);
    }
}

// The controller is taken by value, so the routine keeps its own Ref across the wait.
Routine MilitaryPopup::OpenInTurn(Ref<SceneController> scene, int rank) {
    co_await scene->WaitForTurn();
    OpenNow(rank);
}

void MilitaryPopup::OpenNow(int rank) {
    const Ref<Node> popup = Instantiate(DataManager::Instance().militaryUpgradePopup.ref());
    popup->Get<MilitaryPopup>()->UpdateInfoMilitaryRank(rank);
}

void MilitaryPopup::Describe(Fields& fields) {
    InfoPopup::Describe(fields);
    fields.Require("militaryImage", militaryImage);
    fields.Require("militaryName", militaryName);
    fields.Add("graphicMedal", graphicMedal);
}

void MilitaryPopup::UpdateInfoMilitaryRank(int rank) {
    const StarRankMedal& medal = DataManager::Instance().starRankData.starRank.at(rank);
    militaryImage->SetPicture(medal.sprite);
    militaryName->SetText(medal.Title());
    Show({.title = Localize("rank_promotion"),
          .description = Localize("rank_promotion_text"),
          .customAction = {this, [this] { panel->Hide(); }},
          .customButtonText = Localize("ok")});
    // Ranks count from 0 here, so rank 1 plays "1_upto_2". Rank 0 has no medal before it and thus
    // no clip.
    if (graphicMedal && rank > 0) graphicMedal->Play(Format("{0}_upto_{1}", rank, rank + 1));
    PlayEffect(SoundType::UpgradeSuccess);
}

}  // namespace qm
