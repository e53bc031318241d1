#include "services/ads_analytics/ads/video_offer.h"

#include "data/data_manager.h"
#include "engine/prelude.h"
#include "services/ads_analytics/ads/ads_controller.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {

void OfferVideo(const VideoOffer& offer) {
    AdsController& ads = AdsController::Instance();
    if (!offer.screen.empty()) {
        GameAnalyticsI::LogRewardClick(offer.screen, ads.IsRewardedVideoAvailable(), offer.levelIndex);
    }
    const auto failed = [unpaid = offer.unpaid] {
        Instantiate(DataManager::Instance().noVideoPopup.ref());
        unpaid(OLV_ERROR_TYPE::VIDEO_NOT_AVAIABLE);
    };
    const auto closed = [rewarded = offer.rewarded, unpaid = offer.unpaid](bool earned) {
        earned ? rewarded() : unpaid(OLV_ERROR_TYPE::SKIP_BY_USER);
    };
    ads.ShowRewardedVideo({WholeRun(), failed}, {WholeRun(), closed}, offer.position);
}

}  // namespace qm
