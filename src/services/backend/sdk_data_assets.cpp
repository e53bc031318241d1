/*
 * Ties each ad setting to the name it is stored under; renaming one here breaks the link with data
 * saved under the old name.
 */
#include "services/backend/sdk_data_assets.h"

namespace qm {

QM_REGISTER(SDKDataAssets);

void SDKDataAssets::Describe(Fields& fields) {
    fields.Add("MaxSdkKey", MaxSdkKey);
    fields.Add("MAXRewardedAdUnitId", MAXRewardedAdUnitId);
    fields.Add("MAXInterstitialAdUnitId", MAXInterstitialAdUnitId);
    fields.Add("MAXAppOpenAdUnitId", MAXAppOpenAdUnitId);
    fields.Add("bannerPositionList", bannerPositionList);
    fields.Add("bannerIDList", bannerIDList);
}

}  // namespace qm
