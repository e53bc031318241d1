#include "app/connections.h"

#include "app/service_connections.h"
#include "core/popups/popup_quick_notification.h"
#include "core/sound/sound_manager.h"
#include "data/data_signals.h"
#include "data/prefs/device_inventory.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "engine/ui/control.h"
#include "hangar/profile/military_popup.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "services/backend/game_profile_manager.h"
#include "shell/settings/language_choice.h"

namespace qm {
namespace {

void ChooseLanguage() {
    const std::string setting = kChosenLanguage().value_or(Settings::GetString("language"));
    Localization::SetLanguage(setting.empty() ? Device::Facts().language.code : setting);
}

void ConnectClickSound() {
    Control::OnClickSound().Connect(WholeRun(), [] {
        if (SoundManager::instance) SoundManager::instance->PlayDefaultSound(SoundType::Button);
    });
}

constexpr std::string_view kStartUpScene = "Splash";

// True while a scene other than the start-up screen is announced as arrived: a notice can go up in it then,
// although its load is not over.
bool inArrival = false;

// A notice on the start-up screen would go with it at the first scene change, before anyone could read it.
void Tell(std::string term) {
    const std::string& active = Scenes::ActiveName();
    if (!active.empty() && active != kStartUpScene && (inArrival || !Scenes::IsLoading())) {
        PopupQuickNotification::Open(Localize(term));
        return;
    }
    const auto told = std::make_shared<bool>(false);
    Scenes::OnLoaded().Connect(WholeRun(), [told, term](const std::string& scene) {
        if (scene != kStartUpScene && !std::exchange(*told, true)) PopupQuickNotification::Open(Localize(term));
    });
}

void ConnectStorageWarnings() {
    Prefs::WriteRefused().Connect(WholeRun(), [] { Tell("cannot_save"); });
    switch (Prefs::StartRecovery()) {
        case Prefs::Recovery::None: break;
        case Prefs::Recovery::FromBackup: Tell("save_damaged_backup_used"); break;
        case Prefs::Recovery::Afresh: Tell("save_damaged_new_game"); break;
    }
    GameProfileManagerSO::LoadFailed().Connect(WholeRun(), [](CloudLoadFailure failure) {
        Tell(failure == CloudLoadFailure::Damaged ? "Social/copy damaged" : "Social/copy not loaded");
    });
    // Equipment and sub-weapons are kept apart, and may both be damaged: one notice says it for both.
    DataSignals::Instance().savedDevicesDamaged.Connect(WholeRun(), [told = false]() mutable {
        if (!std::exchange(told, true)) Tell("save_damaged_devices");
    });
    // An inventory is read when a screen first needs it, which may be long after the start; reading both once
    // the catalogue is loaded finds any damage while the other notices are shown.
    Scenes::OnLoaded().Connect(WholeRun(), [read = false](const std::string& scene) mutable {
        if (scene == kStartUpScene || std::exchange(read, true)) return;
        inArrival = true;
        for (const DeviceType type : {DeviceType::Equipment, DeviceType::SubWeapon})
            DeviceInventory::Of(type).devices();
        inArrival = false;
    });
}

void ConnectPromotions() {
    DataSignals::Instance().starRankReached.Connect(WholeRun(), [](int rank) { MilitaryPopup::Open(rank); });
}

}  // namespace

void ConnectLayers() {
    ChooseLanguage();
    ConnectClickSound();
    ConnectStorageWarnings();
    ConnectPromotions();
    ConnectServices();
}

}  // namespace qm
