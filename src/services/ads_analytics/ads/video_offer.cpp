#include "services/ads_analytics/ads/video_offer.h"

#include "core/popups/info_popup.h"
#include "data/data_manager.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "platform/device.h"
#include "services/ads_analytics/ads/ads_controller.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {

void OfferVideo(const VideoOffer& offer) {
    AdsController& ads = AdsController::Instance();
    if (!offer.screen.empty()) {
        GameAnalyticsI::LogRewardClick(offer.screen, ads.IsRewardedVideoAvailable(), offer.levelIndex);
    }
    const auto failed = [unpaid = offer.unpaid, namesOffline = offer.namesOffline] {
        // The network cannot say why it had nothing to show; only an offline device is worth telling of.
        const OLV_ERROR_TYPE error = !namesOffline || Device::IsReachable() ? OLV_ERROR_TYPE::VIDEO_NOT_AVAIABLE
                                                                            : OLV_ERROR_TYPE::NO_CONNECTION;
        ExplainUnpaidVideo(error);
        unpaid(error);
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
