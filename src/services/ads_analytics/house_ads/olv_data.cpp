#include "services/ads_analytics/house_ads/olv_data.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/strings.h"
#include "platform/http.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace qm {
namespace {

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char32_t character : ToUtf32(text))
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ascii;
}

// Not the answer's text, which might echo a token.
void LogOutcome(const HttpResponse& response) {
    Log::Info("{}: {} {}", response.ok() ? "Success" : "Fail", response.status, response.error);
}

}  // namespace

OLVData& OLVData::Current() {
    return RunState<OLVData>();
}

bool OLVData::HasImageCache() {
    return Prefs::Has("OLV-ImageCache");
}

void OLVData::Post(std::string_view path, std::string_view json, Body body) const {
    const std::string server = Settings::GetString("crossPromotionUrl");
    const bool guarded = ToLower(server).starts_with("https://") || Url::IsLoopback(server);
    if (!Url::IsWeb(server) || (body == Body::Secret && !guarded)) return;
    Http::Send({.method = HttpMethod::Post,
                .url = fmt::format("{}/api/v2/apps/{}", server, path),
                .headers = {{"pn", GamePackage}, {"d", deviceID}, {"Content-Type", "application/json"}},
                .body = ToAscii(json)},
               {WholeRun(), &LogOutcome});
}

void OLVData::ReportAds(std::string_view path, const std::vector<int>& adIds) const {
    Post(path, fmt::format(R"({{"adIds":{}}})", ToJsonText(adIds)));
}

}  // namespace qm
