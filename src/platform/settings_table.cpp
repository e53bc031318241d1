#include "platform/settings_table.h"

#include <nlohmann/json.hpp>

#include "engine/assets/source.h"
#include "engine/base/error.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/social.h"
#include "platform/url.h"

namespace qm {
namespace {

constexpr std::string_view kFileName = "settings.json";
// A thousand times what the declarations take: the file is written by hand, and one that is larger is no
// settings file, so it is refused before it is read rather than keep the start waiting.
constexpr std::uintmax_t kMaxFileBytes = 2 << 20;

// The services that the game trusts with the player's identity or takes its orders from.
void CheckServiceAddress(std::string_view name, const Source& value) {
    if (name != "backendUrl" && name != "remoteConfigUrl") return;
    if (!value.Text().empty() && !Url::IsSecure(value.Text())) {
        value.Reject("must be an https address, or an http address on this machine");
    }
}

// A value has the kind of its declaration, and so has each member that the declaration has, all the way down.
void CheckKind(const Json& declared, const Source& value) {
    if (std::string_view(declared.type_name()) != value.json().type_name()) {
        value.Reject(fmt::format("expected {}, found {}", declared.type_name(), value.json().type_name()));
    }
    if (declared.is_number_integer()) value.Int();
    if (!declared.is_object()) return;
    value.ForEachMember([&](const std::string& name, const Source& member) {
        const auto found = declared.find(name);
        if (found != declared.end()) CheckKind(*found, member);
    });
}

Json ReadOverrides(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > kMaxFileBytes) {
        throw ContentError(fmt::format("{}: is {} bytes long, and a settings file may be at most {}",
                                       file.string(), size, kMaxFileBytes));
    }
    return ReadContentFile(file);
}

}  // namespace

SettingsTable::SettingsTable(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir)
    : values(std::make_unique<Json>(ReadContentFile(contentDir / kFileName))) {
    Override(Json(*values), (contentDir / kFileName).string());  // The defaults pass the same checks.
    const std::filesystem::path overrides = dataDir / kFileName;
    if (!dataDir.empty() && std::filesystem::exists(overrides)) {
        Override(ReadOverrides(overrides), overrides.string());
    }
}

SettingsTable::~SettingsTable() = default;

const Json& SettingsTable::Get(std::string_view name) const {
    const auto found = values->find(std::string(name));
    if (found == values->end()) Fail("{} declares no setting \"{}\"", kFileName, name);
    return *found;
}

void SettingsTable::Override(const Json& overrides, std::string_view origin) {
    Source(overrides, {.origin = origin}).ForEachMember([&](const std::string& name, const Source& value) {
        if (!values->contains(name)) value.Reject("there is no such setting");
        CheckKind(values->at(name), value);
        CheckServiceAddress(name, value);
        Social::CheckSetting(name, value);
    });
    values->update(overrides);
}

const Json& Settings::Get(std::string_view name) {
    return Platform::Current().settings->Get(name);
}

std::string Settings::GetString(std::string_view name) {
    return Get(name).get<std::string>();
}

int Settings::GetInt(std::string_view name) {
    return Get(name).get<int>();
}

bool Settings::GetBool(std::string_view name) {
    return Get(name).get<bool>();
}

void Settings::Override(std::string_view jsonObject) {
    constexpr std::string_view kOrigin = "overridden settings";
    Platform::Current().settings->Override(ParseContent(jsonObject, kOrigin), kOrigin);
}

}  // namespace qm
