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

void ConnectStorageWarning() {
    Prefs::WriteRefused().Connect(WholeRun(), [] { PopupQuickNotification::Open(Localize("cannot_save")); });
}

void ConnectPromotions() {
    DataSignals::Instance().starRankReached.Connect(WholeRun(), [](int rank) { MilitaryPopup::Open(rank); });
}

}  // namespace

void ConnectLayers() {
    ChooseLanguage();
    ConnectClickSound();
    ConnectStorageWarning();
    ConnectPromotions();
    ConnectServices();
}

}  // namespace qm
