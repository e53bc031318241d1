#include "platform/remote_config_service.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "platform/data_files.h"
#include "platform/http.h"
#include "platform/later.h"
#include "platform/settings.h"

namespace qm {
namespace {

using Values = RemoteConfigService::Values;
using Reading = RemoteConfigService::Reading;

constexpr char kFileName[] = "remote_config.json";  // In the content, and in the data folder.
constexpr float kTimeoutSeconds = 6;                // Less than the start-up screen will wait.
// The next frame waits this long for the shipped document's merge, so that its values come in the same frame
// in every run; a merge that takes longer is taken in the first frame after it ends.
constexpr std::chrono::milliseconds kMergeWait{10};

std::size_t Fingerprint(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

// Each member's value as text, whatever its kind; null members are left out. Nothing unless it is an object.
std::optional<Reading> ReadingOf(const Json& document, std::string_view text) {
    if (!document.is_object()) return std::nullopt;
    auto values = std::make_shared<Values>();
    for (const auto& [key, value] : document.items()) {
        if (!value.is_null()) (*values)[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
    }
    return Reading{std::move(values), Fingerprint(text)};
}

std::optional<Reading> ReadValues(std::string_view text) {
    const std::optional<Json> json = TryParseJson(text);
    return json ? ReadingOf(*json, text) : std::nullopt;
}

// A fetched document is read on a worker, so that a wide one holds up no frame.
std::shared_ptr<const DecodedBody> ReadAnswer(const HttpResponse& answer) {
    if (!answer.ok()) return nullptr;
    return std::make_shared<Decoded<std::optional<Reading>>>(ReadValues(answer.body));
}

}  // namespace

// The shipped document with the installation's overrides laid over it, its text and its values.
struct RemoteConfigService::Merged {
    std::string text;
    std::optional<Reading> read;
};

RemoteConfigService::RemoteConfigService() {
    if (std::optional<std::string> kept = DataFiles::Read(kFileName)) {
        keptReading = std::async(std::launch::async, [kept = std::move(*kept)] {
            std::optional<Reading> read = ReadValues(kept);
            // A kept text that does not read is written again by the next activation, whatever it holds.
            return read ? read : std::optional<Reading>(Reading{nullptr, Fingerprint(kept)});
        });
    }
}

RemoteConfigService::~RemoteConfigService() = default;

const std::string* RemoteConfigService::Find(std::string_view key) const {
    TakeKept();
    return values ? values->Find(key) : nullptr;
}

void RemoteConfigService::TakeKept() const {
    if (!keptReading.valid()) return;
    const std::optional<Reading> kept = keptReading.get();
    if (!kept) return;
    keptDocument = kept->fingerprint;
    if (kept->values) values = kept->values;
}

void RemoteConfigService::AfterKept(Action then) {
    if (keptReading.valid() && keptReading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return Later({this, [this, then = std::move(then)] { AfterKept(then); }});
    }
    TakeKept();
    then();
}

void RemoteConfigService::FetchAndActivate(Callback<bool> done) {
    const std::string url = Settings::GetString("remoteConfigUrl");
    if (url.empty()) {
        auto merging = std::make_shared<std::future<Merged>>(std::async(
            std::launch::async,
            [shipped = Engine::ContentDir() / kFileName, overrides = Settings::Get("remoteConfigOverrides")] {
                Json document = ReadContentFile(shipped);
                LayOver(document, overrides);
                Merged merged{.text = DumpJson(document)};
                merged.read = ReadingOf(document, merged.text);
                return merged;
            }));
        // The first frame after this one waits a little for the merge; later ones only look.
        Later({this, [this, merging, done] { TakeMerged(merging, done, kMergeWait); }});
        return;
    }
    const auto finish = [=, this](const HttpResponse& answer) {
        const auto* read = DecodedAs<std::optional<Reading>>(answer.decoded);
        if (!answer.ok() || !read || !*read) return done(false);
        AfterKept({this, [=, this, body = answer.body, read = **read] {
                       Activate(body, read);
                       done(true);
                   }});
    };
    Http::Send({.url = url, .timeoutSeconds = kTimeoutSeconds}, {this, finish}, ReadAnswer);
}

void RemoteConfigService::TakeMerged(std::shared_ptr<std::future<Merged>> merging, Callback<bool> done,
                                     std::chrono::milliseconds wait) {
    if (merging->wait_for(wait) != std::future_status::ready) {
        return Later({this, [this, merging, done] { TakeMerged(merging, done, {}); }});
    }
    AfterKept({this, [this, done, merging] {
                   const Merged merged = merging->get();
                   if (merged.read) Activate(merged.text, *merged.read);
                   done(merged.read.has_value());
               }});
}

void RemoteConfigService::Activate(std::string_view document, const Reading& read) {
    // The values that go may be hundreds of thousands: a worker lets go of them.
    if (retired.valid()) retired.wait();
    retired =
        std::async(std::launch::async, [old = std::exchange(values, read.values)]() mutable { old.reset(); });
    if (keptDocument == read.fingerprint) return;
    DataFiles::WriteSoon(kFileName, std::string(document));
    keptDocument = read.fingerprint;
}

}  // namespace qm
