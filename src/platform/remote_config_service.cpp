#include "platform/remote_config_service.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "platform/data_files.h"
#include "platform/http.h"
#include "platform/later.h"
#include "platform/settings.h"

namespace qm {
namespace {

constexpr char kFileName[] = "remote_config.json";  // In the content, and in the data folder.
constexpr float kTimeoutSeconds = 6;                // Less than the start-up screen will wait.

}  // namespace

RemoteConfigService::RemoteConfigService() {
    Load(DataFiles::Read(kFileName).value_or(""));
}

void RemoteConfigService::FetchAndActivate(Callback<bool> done) {
    const std::string url = Settings::GetString("remoteConfigUrl");
    if (url.empty()) {
        Json document = ReadContentFile(Engine::ContentDir() / kFileName);
        document.update(Settings::Get("remoteConfigOverrides"));
        const std::string shipped = DumpJson(document);
        Later({this, [=, this] { done(Activate(shipped)); }});
        return;
    }
    const auto finish = [=, this](const HttpResponse& answer) { done(answer.ok() && Activate(answer.body)); };
    Http::Send({.url = url, .timeoutSeconds = kTimeoutSeconds}, {this, finish});
}

bool RemoteConfigService::Load(std::string_view document) {
    const std::optional<Json> json = TryParseJson(document);
    if (!json || !json->is_object()) return false;
    values.clear();
    for (const auto& [key, value] : json->items()) {
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
    }
    return true;
}

bool RemoteConfigService::Activate(std::string_view document) {
    if (!Load(document)) return false;
    if (DataFiles::Read(kFileName) != document) DataFiles::Write(kFileName, document);
    return true;
}

}  // namespace qm
