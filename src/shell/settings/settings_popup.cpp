/*
 * Fills the switches, the name and the page buttons each time the popup is enabled, and stores a
 * switch as soon as it is toggled. The preferences say what is disabled while the switches say
 * what is on, so the value is inverted both in OnEnable and in StoreSwitch. The name and the login
 * button follow the OnPlayerChangeName event, which a login posts and which the popup hears only
 * while it is enabled.
 */
#include "shell/settings/settings_popup.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/ui_controller.h"
#include "core/widgets/ui_toggle.h"
#include "data/player_prefs_manager.h"
#include "engine/ui/text.h"
#include "platform/social.h"
#include "services/ads_analytics/ads/ads_show_condition.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"
#include "services/backend/account_binding.h"
#include "services/backend/game_profile_manager.h"
#include "services/backend/vexmoor_player_prefs.h"
#include "shell/menu/showcase.h"
#include "shell/settings/pages.h"

namespace qm {
namespace {

// Takes the preference itself, so that one function serves all three switches. Turning music off
// passes selected as false, stores true in disableMusic and logs music_off_btn.
void StoreSwitch(const auto& disabled, std::string_view name, bool selected) {
    disabled.Set(!selected);
    GameAnalytics::LogEventButton("setting_screen", fmt::format("{}_{}_btn", name, selected ? "on" : "off"));
}

void ShareStorePage() {
    Social::Share({.link = AddressOf(Page::Store)},
                  {WholeRun(), [](const Social::Result&) { GameAnalyticsI::LogShare("game_store_url"); }});
}

}  // namespace

QM_REGISTER(SettingsPopup);

void SettingsPopup::Describe(Fields& fields) {
    fields.Require("musicButton", musicButton);
    fields.Require("soundButton", soundButton);
    fields.Require("vibrateButton", vibrateButton);
    fields.Require("btnLogin", btnLogin);
    fields.Require("playerNameText", playerNameText);
    fields.Add("shareButton", shareButton);
    fields.Add("communityButton", communityButton);
    fields.Add("newsButton", newsButton);
    fields.Add("termsButton", termsButton);
    fields.Add("privacyButton", privacyButton);
    fields.Operation("ToggleMusic", &SettingsPopup::ToggleMusic);
    fields.Operation("ToggleSound", &SettingsPopup::ToggleSound);
    fields.Operation("ToggleVibrate", &SettingsPopup::ToggleVibrate);
    fields.Operation("ShareFB", &SettingsPopup::ShareFB);
    fields.Operation("LoginFacebook", &SettingsPopup::LoginFacebook);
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
    // A share links to the store page, so there is nothing to share without one.
    OfferPage(shareButton, Page::Store);
    OfferPage(communityButton, Page::Community);
    OfferPage(newsButton, Page::Fans);
    OfferPage(termsButton, Page::TermsOfUse);
    OfferPage(privacyButton, Page::PrivacyPolicy);
    // Called directly the first time, because the listener registered next hears only later
    // changes.
    ChangePlayerName();
    RegisterListener(EventID::OnPlayerChangeName, this, &SettingsPopup::ChangePlayerName);
}

void SettingsPopup::OnDisable() {
    // Undoes the registration in OnEnable, so that a popup opened several times does not listen
    // more than once, or while it is hidden.
    RemoveListener(EventID::OnPlayerChangeName, this);
}

void SettingsPopup::ChangePlayerName() {
    playerNameText->SetText(ShownPlayerName());
    // The login button is there only for a player who is not logged in, so it goes away with the
    // refresh that follows a login.
    btnLogin->SetActive(!VexmoorPlayerPrefs::FacebookLoggedIn());
}

void SettingsPopup::ToggleMusic(bool selected) {
    StoreSwitch(PlayerPrefsManager::disableMusic, "music", selected);
}

void SettingsPopup::ToggleSound(bool selected) {
    StoreSwitch(PlayerPrefsManager::disableSound, "sound", selected);
}

void SettingsPopup::ToggleVibrate(bool selected) {
    StoreSwitch(PlayerPrefsManager::disableVibrate, "vibrate", selected);
}

void SettingsPopup::ShareFB() {
    if (Social::IsInitialized()) return ShareStorePage();
    // The first share has to wait for the social library, so it continues from the callback. That
    // callback is tied to the popup, while the one that logs the share is tied to the whole run.
    Social::Initialize({this, [] { ShareStorePage(); }});
}

void SettingsPopup::LoginFacebook() {
    FacebookHelper::Instance().Login({}, {this, &SettingsPopup::OnLoginSuccess});
}

void SettingsPopup::OnLoginSuccess(bool needReloadData) {
    if (needReloadData) {
        // The account has a save of its own, so everything starts again from that.
        PlayerPrefsManager::ProfileConnected.Set(false);
        // The load belongs to the whole run, not to the popup, so closing the popup does not
        // cancel it. With ProfileConnected already cleared, a start-up that finds the player
        // logged in restores the cloud copy again.
        GameProfileManagerSO::Instance().LoadAndApplyData({WholeRun(), [] { Scenes::Load(0); }});
    }
    // Posted whether or not a reload is under way, and brings ChangePlayerName to refresh this
    // popup.
    PostEvent(EventID::OnPlayerChangeName);
}

void SettingsPopup::CloseSetting() {
    // Hiding is left to the callback, so the popup stays until the ad check hands control back.
    AdsShowCondition::ShowIntersWithCheckCondition(InterstitialPositionType::CloseSetting,
                                                   {this, [this] { Get<UIController>()->Hide(); }});
}

}  // namespace qm
