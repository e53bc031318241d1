#include "services/ads_analytics/house_ads/house_ad_views.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "services/ads_analytics/house_ads/olv_scripts.h"

namespace qm {

QM_REGISTER(OLV::GameItem);
QM_REGISTER(OLV::MoreGameController);
QM_REGISTER(MoreGameController);
QM_REGISTER(IconGameController);

void OLV::GameItem::Describe(Fields& fields) {
    fields.Add("id", ad.id);
    fields.Add("title", ad.title);
    fields.Add("uri", ad.uri);
    fields.Add("imageUrl", ad.imageUrl);
    fields.Add("adsType", adsType);
    fields.Add("image", image);
    fields.Add("caption", caption);
    fields.Operation("OpenURL", &GameItem::OpenURL);
}

void OLV::GameItem::OnEnable() {
    const Picture* creative = OLVData::Current().dicSpr.Find(ad.id);
    if (creative == nullptr || (adsType != ADS_TYPE::ICON && adsType != ADS_TYPE::MOREGAME)) return;
    image->SetPicture(*creative);
    if (adsType == ADS_TYPE::MOREGAME) return caption->SetText(ad.title);
    Color opaque = image->color();
    opaque.a = 1;
    image->SetColor(opaque);
}

void OLV::GameItem::Show(const HouseAd& shown) {
    node->SetActive(false);
    ad = shown;
    node->SetActive(true);
}

void OLV::GameItem::OpenURL() {
    const OLVData& data = OLVData::Current();
    OLVScripts::actionClick().Emit(adsType, ad.id);
    data.ReportAds(data.ClickPath(), {ad.id});
    Device::OpenLink(ad.uri);
}

void OLV::MoreGameController::Describe(Fields& fields) {
    fields.Require("gItem", gItem);
    fields.Add("gMoreGameCanvas", gMoreGameCanvas);
    fields.Operation("CloseMoreGameCanvas", [this] { gMoreGameCanvas->SetActive(false); });
}

void OLV::MoreGameController::OnEnable() {
    const OLVData& data = OLVData::Current();
    data.ReportAds(data.ImpressionPath(), data.lstMoreGameID);
}

void OLV::MoreGameController::OnStart() {
    for (const HouseAd& ad : OLVData::Current().lstMoreGame) Instantiate(gItem, node)->Show(ad);
}

void HouseIconRow::Describe(Fields& fields) {
    fields.Add("icons", icons);
}

std::vector<int> HouseIconRow::Fill(const std::vector<HouseAd>& ads) const {
    std::vector<int> ids;
    for (size_t i = 0; i < icons.size() && !ads.empty(); ++i) {
        if (!icons[i]) continue;
        icons[i]->Show(ads[i % ads.size()]);
        ids.push_back(icons[i]->ad.id);
    }
    return ids;
}

void MoreGameController::OnStart() {
    const OLVData& data = OLVData::Current();
    if (const std::vector<int> ids = Fill(data.lstIcon); !ids.empty()) data.ReportAds("impression", ids);
}

void IconGameController::OnStart() {
    if (!OLVData::HasImageCache()) return;
    std::vector<HouseAd> ads = OLVData::Current().lstIcon;
    RandomSource random(static_cast<uint64_t>(Clock::UtcNow()));
    for (int i = Count(ads) - 1; i > 0; --i) std::swap(ads[i], ads[random.Int(0, i + 1)]);
    Fill(ads);
}

}  // namespace qm
