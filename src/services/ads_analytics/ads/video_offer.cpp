#include "services/ads_analytics/ads/video_offer.h"

#include "core/popups/info_popup.h"
#include "data/data_manager.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "services/ads_analytics/ads/ads_controller.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {

void OfferVideo(const VideoOffer& offer) {
    AdsController& ads = AdsController::Instance();
    if (!offer.screen.empty()) {
        GameAnalyticsI::LogRewardClick(offer.screen, ads.IsRewardedVideoAvailable(), offer.levelIndex);
    }
    // Whatever kept the video from showing, the device being offline among it, the player is told that there
    // is no video, and each screen keeps its button as it does for that.
    const auto failed = [unpaid = offer.unpaid] {
        ExplainUnpaidVideo(OLV_ERROR_TYPE::VIDEO_NOT_AVAIABLE);
        unpaid(OLV_ERROR_TYPE::VIDEO_NOT_AVAIABLE);
    };
    const auto closed = [rewarded = offer.rewarded, unpaid = offer.unpaid](bool earned) {
        earned ? rewarded() : unpaid(OLV_ERROR_TYPE::SKIP_BY_USER);
    };
    ads.ShowRewardedVideo({WholeRun(), failed}, {WholeRun(), closed}, offer.position);
}

void ExplainUnpaidVideo(OLV_ERROR_TYPE error) {
    switch (error) {
        case OLV_ERROR_TYPE::SKIP_BY_USER: return;
        case OLV_ERROR_TYPE::VIDEO_NOT_AVAIABLE:
            Instantiate(DataManager::Instance().noVideoPopup.ref());
            return;
        case OLV_ERROR_TYPE::NO_CONNECTION:
            InfoPopup::Open({.title = "", .description = Localize("no_internet")});
            return;
    }
    InfoPopup::Open({.title = "", .description = Localize("general_error")});
}

}  // namespace qm
