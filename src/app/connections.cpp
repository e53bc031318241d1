#include "app/connections.h"

#include "app/service_connections.h"
#include "core/popups/popup_quick_notification.h"
#include "core/sound/sound_manager.h"
#include "data/data_signals.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "engine/ui/control.h"
#include "hangar/profile/military_popup.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "platform/settings.h"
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

// A notice on the start-up screen would go with it at the first scene change, before anyone could read it.
void Tell(std::string term) {
    constexpr std::string_view kStartUpScene = "Splash";
    const std::string& active = Scenes::ActiveName();
    if (!active.empty() && active != kStartUpScene && !Scenes::IsLoading()) {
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
