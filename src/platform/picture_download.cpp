#include "platform/picture_download.h"

#include "engine/base/run_state.h"
#include "engine/render/picture.h"
#include "platform/data_files.h"
#include "platform/http.h"
#include "platform/sha256.h"
#include "platform/url.h"

namespace qm {
namespace {

constexpr size_t kMaxBytes = 1 << 20;
constexpr float kTimeoutSeconds = 15;

// A file is named by the first digits of its address's hash, so there are never more than 256 of them. It
// begins with the whole hash, which tells whose picture it holds at present.
std::string CacheFile(const std::string& hash) {
    return "cache/pictures/" + hash.substr(0, 2);
}

Picture FromCache(const std::string& hash) {
    const std::optional<std::string> bytes = DataFiles::Read(CacheFile(hash), hash.size() + kMaxBytes);
    if (!bytes || !bytes->starts_with(hash)) return {};
    return Picture::FromImageBytes(std::string_view(*bytes).substr(hash.size()));
}

}  // namespace

void DownloadPicture(const std::string& url, Callback<const Picture&> done) {
    if (!Url::IsWeb(url)) return done({});
    const std::string hash = Sha256Hex(url);
    if (const Picture cached = FromCache(hash)) return done(cached);

    const auto arrived = [hash, done](const HttpResponse& response) {
        const Picture picture = response.ok() ? Picture::FromImageBytes(response.body) : Picture();
        if (picture) DataFiles::Write(CacheFile(hash), hash + response.body);
        done(picture);
    };
    Http::Send({.url = url, .timeoutSeconds = kTimeoutSeconds, .maxResponseBytes = kMaxBytes},
               {WholeRun(), arrived});
}

}  // namespace qm
