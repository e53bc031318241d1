#include "platform/remote_config_service.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "platform/data_files.h"
#include "platform/http.h"
#include "platform/later.h"
#include "platform/settings.h"

namespace qm {
namespace {

using Values = RemoteConfigService::Values;

constexpr char kFileName[] = "remote_config.json";  // In the content, and in the data folder.
constexpr float kTimeoutSeconds = 6;                // Less than the start-up screen will wait.

// Each member's value as text, whatever its kind; null members are left out. Nothing unless it is an object.
std::optional<Values> ValuesOf(const Json& document) {
    if (!document.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
    }
    return values;
}

std::optional<Values> ReadValues(std::string_view document) {
    const std::optional<Json> json = TryParseJson(document);
    return json ? ValuesOf(*json) : std::nullopt;
}

// A fetched document is read on a worker, so that a wide one holds up no frame.
std::shared_ptr<const DecodedBody> ReadAnswer(const HttpResponse& answer) {
    if (!answer.ok()) return nullptr;
    return std::make_shared<Decoded<std::optional<Values>>>(ReadValues(answer.body));
}

}  // namespace

RemoteConfigService::RemoteConfigService() {
    if (std::optional<Values> kept = ReadValues(DataFiles::Read(kFileName).value_or("")))
        values = std::move(*kept);
}

void RemoteConfigService::FetchAndActivate(Callback<bool> done) {
    const std::string url = Settings::GetString("remoteConfigUrl");
    if (url.empty()) {
        Json document = ReadContentFile(Engine::ContentDir() / kFileName);
        LayOver(document, Settings::Get("remoteConfigOverrides"));
        Later({this, [=, this, shipped = DumpJson(document), read = ValuesOf(document)] {
                   if (read) Activate(shipped, *read);
                   done(read.has_value());
               }});
        return;
    }
    const auto finish = [=, this](const HttpResponse& answer) {
        const auto* read = DecodedAs<std::optional<Values>>(answer.decoded);
        const bool taken = answer.ok() && read && *read;
        if (taken) Activate(answer.body, **read);
        done(taken);
    };
    Http::Send({.url = url, .timeoutSeconds = kTimeoutSeconds}, {this, finish}, ReadAnswer);
}

void RemoteConfigService::Activate(std::string_view document, Values read) {
    values = std::move(read);
    if (DataFiles::Read(kFileName) != document) DataFiles::Write(kFileName, document);
}

}  // namespace qm
