#include "shell/settings/settings_popup.h"

#include "core/popups/ui_controller.h"
#include "core/widgets/ui_toggle.h"
#include "data/player_prefs_manager.h"
#include "shell/settings/pages.h"

namespace qm {

QM_REGISTER(SettingsPopup);

void SettingsPopup::Describe(Fields& fields) {
    fields.Require("musicButton", musicButton);
    fields.Require("soundButton", soundButton);
    fields.Require("vibrateButton", vibrateButton);
    fields.Operation("ToggleMusic", &SettingsPopup::ToggleMusic);
    fields.Operation("ToggleSound", &SettingsPopup::ToggleSound);
    fields.Operation("ToggleVibrate", &SettingsPopup::ToggleVibrate);
    fields.Operation("CloseSetting", &SettingsPopup::CloseSetting);
    fields.Operation("OpenTermsOfUse", [] { OpenPage(Page::TermsOfUse); });
    fields.Operation("OpenPolicy", [] { OpenPage(Page::PrivacyPolicy); });
    fields.Operation("OpenJoinFB", [] { OpenPage(Page::Community); });
    fields.Operation("OpenFanpage", [] { OpenPage(Page::Fans); });
}

void SettingsPopup::OnEnable() {
    musicButton->SetSelected(!PlayerPrefsManager::disableMusic());
    soundButton->SetSelected(!PlayerPrefsManager::disableSound());
    vibrateButton->SetSelected(!PlayerPrefsManager::disableVibrate());
}

void SettingsPopup::ToggleMusic(bool selected) {
    PlayerPrefsManager::disableMusic.Set(!selected);
}

void SettingsPopup::ToggleSound(bool selected) {
    PlayerPrefsManager::disableSound.Set(!selected);
}

void SettingsPopup::ToggleVibrate(bool selected) {
    PlayerPrefsManager::disableVibrate.Set(!selected);
}

void SettingsPopup::CloseSetting() {
    Get<UIController>()->Hide();
}

}  // namespace qm
