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

bool IsOutdated() {
    const std::optional<Version> installed = ParseVersion(Device::AppVersion());
    const std::optional<Version> latest = ParseVersion(RemoteConfigManager::lastestVersion());
    return installed && latest && *installed < *latest;
}

AppUpdateType RemoteUpdateType() {
    const std::string type = RemoteConfigManager::appUpdateType();
    return type == "Immediate" || type == "1" ? AppUpdateType::Immediate : AppUpdateType::Flexible;
}

void ShowUpdatePopup() {
    InfoMessage message;
    message.title = "";
    message.description = RemoteConfigManager::updateMessage();
    message.customAction = {WholeRun(), AppUpdateHub::OpenPlayStore};
    message.customButtonText = "UPDATE";
    message.disableClose = true;
    Scenes::KeepAcrossLoads(InfoPopup::Open(std::move(message))->node);
}

}  // namespace

QM_REGISTER(InAppUpdate);
QM_REGISTER(VexmoorUpdateUI);

std::optional<Version> ParseVersion(std::string_view text) {
    Version version;
    for (const std::string& part : Split(text, '.')) {
        const std::optional<int> number = ParseInt(part);
        if (!number || *number < 0) return std::nullopt;
        version.push_back(*number);
    }
    if (version.size() < kFewestVersionParts || version.size() > kMostVersionParts) return std::nullopt;
    return version;
}

void CheckForAppUpdate() {
    if (IsOutdated()) AppUpdateHub::CheckAppUpdate(RemoteUpdateType(), {WholeRun(), ShowUpdatePopup});
}

void AppUpdateHub::CheckAppUpdate(AppUpdateType type, Action onFetchAppUpdateFailed) {
    if (!Store::Current().SupportsUpdates()) return;
    const auto install = [type](StoreError error) {
        if (error == StoreError::None && type == AppUpdateType::Flexible) Store::Current().CompleteUpdate({});
    };
    const auto start = [=](StoreError error, const AppUpdateInfo& info) {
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
    if (checkForUpdateOnStart || startUpdateOnStart) Run(CheckAndStart());
}

Routine InAppUpdate::CheckAndStart() {
    co_await CheckForUpdate();
    if (startUpdateOnStart) co_await StartUpdate();
}

Routine InAppUpdate::CheckForUpdate() {
    if (!Store::Current().SupportsUpdates()) co_return;
    const auto keep = [this, done = WhenStoreAnswers()](StoreError error, const AppUpdateInfo& info) {
        if (error == StoreError::None) appUpdateInfoResult = info;
        done(error);
    };
    Store::Current().RequestUpdateInfo({this, keep});
    co_await StoreAnswer();
    if (outcome == StoreError::None) onAppUpdateInfo.Emit(*appUpdateInfoResult);
}

Routine InAppUpdate::StartUpdate() {
    if (!IsOutdated()) co_return;
    appUpdateOption = RemoteUpdateType();
    if (!appUpdateInfoResult || !appUpdateInfoResult->Allows(appUpdateOption)) {
        Report(StoreError::None);
        co_return;
    }
    const auto progress = [this](float fraction) { onAppUpdateRequest.Emit(fraction); };
    Store::Current().StartUpdate(appUpdateOption, {this, progress}, WhenStoreAnswers());
    co_await StoreAnswer();
    if (appUpdateOption == AppUpdateType::Immediate || outcome != StoreError::None) co_return;

    Store::Current().CompleteUpdate(WhenStoreAnswers());
    co_await StoreAnswer();
}

Store::Done InAppUpdate::WhenStoreAnswers() {
    outcome.reset();
    return {this, [this](StoreError error) { outcome = error; }};
}

Routine InAppUpdate::StoreAnswer() {
    co_await Until([this] { return outcome.has_value(); });
    if (outcome != StoreError::None) Report(*outcome);
}

void InAppUpdate::Report(StoreError error) {
    Log::Error("[AppUpdate] Error = {}", static_cast<int>(error));
    onAppUpdateError.Emit(static_cast<int>(error));
}

void VexmoorUpdateUI::Describe(Fields& fields) {
    fields.Require("updatePopup", updatePopup);
    fields.Require("updateBtn", updateBtn);
    fields.Operation("TurnOnForceUpdate", &VexmoorUpdateUI::TurnOnForceUpdate);
}

void VexmoorUpdateUI::OnStart() {
    updateBtn->onClick.Connect(this, &VexmoorUpdateUI::ForceUpdate);
}

void VexmoorUpdateUI::TurnOnForceUpdate(int errorCode) {
    if (errorCode == static_cast<int>(StoreError::UserCanceled)) updatePopup->SetActive(true);
}

void VexmoorUpdateUI::ForceUpdate() {
    Store::Current().OpenPage();
}

}  // namespace qm
