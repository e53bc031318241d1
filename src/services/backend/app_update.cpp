/*
 * Compares the installed version with the one in the remote configuration and has the store bring
 * a newer one, by two separate routes. CheckForAppUpdate chains store callbacks through
 * AppUpdateHub and falls back to a popup that leads to the store's page. InAppUpdate runs the same
 * steps as coroutines and emits signals: CheckForUpdate keeps the store's info, and StartUpdate
 * depends on it, so the check has to come first. Both routes share the parsing of versions and of
 * the update type. VexmoorUpdateUI opens its panel when it is handed the code of a cancelled
 * update.
 */
#include "services/backend/app_update.h"

#include "core/popups/info_popup.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "platform/device.h"
#include "services/backend/remote_config_manager.h"

namespace qm {
namespace {

constexpr size_t kFewestVersionParts = 2;
constexpr size_t kMostVersionParts = 4;

// A version that does not parse, on either side, counts as not outdated, so an unreadable remote
// value prompts no one. Equal versions are not outdated, but an installed 1.2 is older than a
// remote 1.2.0, because a vector that is the start of a longer one sorts first.
bool IsOutdated() {
    const std::optional<Version> installed = ParseVersion(Device::AppVersion());
    const std::optional<Version> latest = ParseVersion(RemoteConfigManager::lastestVersion());
    return installed && latest && *installed < *latest;
}

// ParseUpdateType matches the remote text against these names, so changing one changes what the
// configuration has to contain.
const char* UpdateTypeName(AppUpdateType type) {
    return type == AppUpdateType::Immediate ? "Immediate" : "Flexible";
}

// A member's name in its exact case, or any number; nothing for another text.
std::optional<int> ParseUpdateType(std::string_view text) {
    for (const AppUpdateType type : {AppUpdateType::Flexible, AppUpdateType::Immediate}) {
        if (text == UpdateTypeName(type)) return static_cast<int>(type);
    }
    // The number's range is not checked here. RemoteUpdateType turns an unknown number into
    // Flexible, while InAppUpdate::StartUpdate stops at it.
    return ParseInt(text);
}

AppUpdateType RemoteUpdateType() {
    // An empty optional equals no number, so a text that does not parse ends up as Flexible too.
    return ParseUpdateType(RemoteConfigManager::appUpdateType()) == static_cast<int>(AppUpdateType::Immediate)
               ? AppUpdateType::Immediate
               : AppUpdateType::Flexible;
}

const char* StoreErrorName(StoreError error) {
    switch (error) {
        case StoreError::None: return "NoError";
        case StoreError::NotAvailable: return "ApiNotAvailable";
        case StoreError::UserCanceled: return "UserCanceled";
    }
    // Reached by a value without a case above, such as a number cast to StoreError.
    return "Unknown";
}

void ShowUpdatePopup() {
    InfoMessage message;
    message.title = "";
    message.description = RemoteConfigManager::updateMessage();
    message.customAction = {WholeRun(), AppUpdateHub::OpenPlayStore};
    message.customButtonText = "UPDATE";
    message.disableClose = true;
    // The store's answer may arrive just before a scene change, which would otherwise take the
    // popup away and let the player go on.
    Scenes::KeepAcrossLoads(InfoPopup::Open(std::move(message))->node);
}

}  // namespace

QM_REGISTER(InAppUpdate);
QM_REGISTER(VexmoorUpdateUI);

std::optional<Version> ParseVersion(std::string_view text) {
    Version version;
    for (const std::string& part : Split(text, '.')) {
        const std::optional<int> number = ParseInt(part);
        // One bad part refuses the whole text: 1.x.3 and 1.-2.0 both give nothing, not a shortened
        // version.
        if (!number || *number < 0) return std::nullopt;
        version.push_back(*number);
    }
    if (version.size() < kFewestVersionParts || version.size() > kMostVersionParts) return std::nullopt;
    return version;
}

void CheckForAppUpdate() {
    // The store is not contacted at all unless a newer version is announced.
    if (!IsOutdated()) return;
    const AppUpdateType type = RemoteUpdateType();
    Log::Info("appUpdateType {}", UpdateTypeName(type));
    AppUpdateHub::CheckAppUpdate(type, {WholeRun(), ShowUpdatePopup});
}

void AppUpdateHub::CheckAppUpdate(AppUpdateType type, Action onFetchAppUpdateFailed) {
    if (!Store::Current().SupportsUpdates()) return;
    const auto install = [type](StoreError error) {
        // A flexible update is only downloaded at this point and needs a second call to be
        // installed; the store carries an immediate one through by itself.
        if (error == StoreError::None && type == AppUpdateType::Flexible) Store::Current().CompleteUpdate({});
    };
    // Everything is captured by value, since the store may answer long after CheckAppUpdate has
    // returned.
    const auto start = [=](StoreError error, const AppUpdateInfo& info) {
        // The fallback covers a failed request for info and a type that the store does not allow
        // now. What happens after StartUpdate does not reach it.
        if (error != StoreError::None || !info.Allows(type)) return onFetchAppUpdateFailed();
        Store::Current().StartUpdate(type, {}, {WholeRun(), install});
    };
    Store::Current().RequestUpdateInfo({WholeRun(), start});
}

void AppUpdateHub::OpenPlayStore() {
    Store::Current().OpenPage();
}

void InAppUpdate::Describe(Fields& fields) {
    fields.Add("checkForUpdateOnStart", checkForUpdateOnStart);
    fields.Add("startUpdateOnStart", startUpdateOnStart);
    fields.Add("dontDestroyOnLoad", dontDestroyOnLoad);
    fields.Add("appUpdateOption", appUpdateOption);
    fields.Add("onAppUpdateInfo", onAppUpdateInfo);
    fields.Add("onAppUpdateError", onAppUpdateError);
    fields.Add("onAppUpdateRequest", onAppUpdateRequest);
}

void InAppUpdate::OnStart() {
    if (dontDestroyOnLoad) Scenes::KeepAcrossLoads(node);
    // Either flag starts the check, because an update cannot start without the info that the check
    // stores.
    if (checkForUpdateOnStart || startUpdateOnStart) Run(CheckAndStart());
}

Routine InAppUpdate::CheckAndStart() {
    co_await CheckForUpdate();
    // Runs after a failed check as well. StartUpdate then finds no info and, if the remote version
    // is newer, emits 0.
    if (startUpdateOnStart) co_await StartUpdate();
}

Routine InAppUpdate::CheckForUpdate() {
    if (!Store::Current().SupportsUpdates()) {
        Log::Info("[AppUpdate]{}not support AppUpdate", Device::Facts().operatingSystem);
        co_return;
    }
    // WhenStoreAnswers runs while this lambda is built, so the old outcome is cleared before the
    // request goes out. Inside, the info is stored before done is called: done ends the wait
    // below, and the code after it dereferences the info.
    const auto keep = [this, done = WhenStoreAnswers()](StoreError error, const AppUpdateInfo& info) {
        if (error == StoreError::None) appUpdateInfoResult = info;
        done(error);
    };
    Store::Current().RequestUpdateInfo({this, keep});
    co_await StoreAnswer();
    if (outcome != StoreError::None) co_return Report("AppUpdateInfo", *outcome);
    Log::Info("[AppUpdate] AppUpdateInfo \nAvailableVersionCode = {}\nFlexible = {}\nImmediate = {}",
              appUpdateInfoResult->availableVersionCode, appUpdateInfoResult->allowsFlexible,
              appUpdateInfoResult->allowsImmediate);
    onAppUpdateInfo.Emit(*appUpdateInfoResult);
}

// Each step that the store ends badly is reported, and the steps after it are still tried: the store may
// have kept what an earlier attempt downloaded.
Routine InAppUpdate::StartUpdate() {
    const std::string remoteText = RemoteConfigManager::lastestVersion();
    const std::optional<Version> remote = ParseVersion(remoteText);
    if (!remote) co_return Log::Error("[AppUpdate] cant parse remote version");
    const std::string currentText = Device::AppVersion();
    const std::optional<Version> current = ParseVersion(currentText);
    if (!current) co_return Log::Error("[AppUpdate] cant parse current version");
    if (*remote <= *current) {
        co_return Log::Info("[AppUpdate] version {} is same or higher, no need update to {}", currentText,
                            remoteText);
    }
    Log::Info("[AppUpdate] version {} OLD, need update to {}", currentText, remoteText);
    // Empty until some check has succeeded. An info from an earlier check stays in use when a
    // later one fails.
    if (!appUpdateInfoResult) {
        Log::Info("[AppUpdate] AppUpdateInfo = ");
        co_return onAppUpdateError.Emit(0);
    }

    const std::string typeText = RemoteConfigManager::appUpdateType();
    const std::optional<int> type = ParseUpdateType(typeText);
    if (type) {
        Log::Info("[AppUpdate] RemoteConfigManager.appUpdateType = {}", typeText);
    } else {
        Log::Error("[AppUpdate] cant parse appUpdateType, remote {}", typeText);
    }
    // Only a text that does not parse falls back to Flexible. A number that names neither type
    // ends the routine below without a signal, so the cast yields a declared member.
    const int chosen = type.value_or(static_cast<int>(AppUpdateType::Flexible));
    if (chosen != static_cast<int>(AppUpdateType::Flexible) && chosen != static_cast<int>(AppUpdateType::Immediate))
        co_return;
    // The remote choice replaces whatever the scene had set for this field.
    appUpdateOption = static_cast<AppUpdateType>(chosen);

    if (!appUpdateInfoResult->Allows(appUpdateOption)) {
        Log::Error("[AppUpdate] StartUpdate \nAppUpdateOption = {}\nIsUpdateTypeAllowed = False",
                   UpdateTypeName(appUpdateOption));
        co_return onAppUpdateError.Emit(0);
    }
    if (appUpdateOption == AppUpdateType::Immediate) co_return co_await StartImmediateUpdate();
    co_await StartFlexibleUpdate();
    co_await CompleteFlexibleUpdate();
}

Routine InAppUpdate::StartFlexibleUpdate() {
    const auto progress = [this](float fraction) { onAppUpdateRequest.Emit(fraction); };
    // WhenStoreAnswers is evaluated as an argument, so the outcome is cleared before the store is
    // asked.
    Store::Current().StartUpdate(AppUpdateType::Flexible, {this, progress}, WhenStoreAnswers());
    co_await StoreAnswer();
    if (outcome != StoreError::None) Report("StartFlexibleUpdate", *outcome);
}

// A completed update restarts the game, so only a failure comes back here.
Routine InAppUpdate::CompleteFlexibleUpdate() {
    Store::Current().CompleteUpdate(WhenStoreAnswers());
    co_await StoreAnswer();
    Report("CompleteFlexibleUpdate", *outcome);
}

Routine InAppUpdate::StartImmediateUpdate() {
    Store::Current().StartUpdate(AppUpdateType::Immediate, {}, WhenStoreAnswers());
    co_await StoreAnswer();
    Report("StartImmediateUpdate", *outcome);
}

// Call this before or while making the request, not after: the reset would erase an answer that
// had already come. There is one outcome slot, so only one step may be with the store at a time.
Store::Done InAppUpdate::WhenStoreAnswers() {
    outcome.reset();
    return {this, [this](StoreError error) { outcome = error; }};
}

Routine InAppUpdate::StoreAnswer() {
    // Ends at once if the store has answered during the call itself; if it never answers, the
    // routine waits here.
    co_await Until([this] { return outcome.has_value(); });
}

void InAppUpdate::Report(std::string_view step, StoreError error) {
    Log::Error("[AppUpdate] {} Error = {}", step, StoreErrorName(error));
    // The number is the StoreError's own value, which TurnOnForceUpdate compares with
    // UserCanceled.
    onAppUpdateError.Emit(static_cast<int>(error));
}

void VexmoorUpdateUI::Describe(Fields& fields) {
    fields.Require("updatePopup", updatePopup);
    fields.Require("updateBtn", updateBtn);
    // Offered by name, with an int parameter that fits the signal onAppUpdateError.
    fields.Operation("TurnOnForceUpdate", &VexmoorUpdateUI::TurnOnForceUpdate);
}

void VexmoorUpdateUI::OnStart() {
    updateBtn->onClick.Connect(this, &VexmoorUpdateUI::ForceUpdate);
}

void VexmoorUpdateUI::TurnOnForceUpdate(int errorCode) {
    // Other error codes leave the panel as it is; nothing here hides it again.
    if (errorCode == static_cast<int>(StoreError::UserCanceled)) updatePopup->SetActive(true);
}

void VexmoorUpdateUI::ForceUpdate() {
    Store::Current().OpenPage();
}

}  // namespace qm
