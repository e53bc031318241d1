// The names under which the services keep and fetch their values.
#pragma once

namespace qm::StringConstants {

// In the preference store.
inline constexpr char PREF_INTERSTITIAL_LAST_SHOWN[] = "interstitial_last_shown";
// These texts are the storage keys themselves, so a changed text no longer finds the value that an
// installed game has already saved.
inline constexpr char PREF_REWARDED_LAST_SHOWN[] = "rewarded_last_shown";
inline constexpr char PREF_CAN_SHOW_INTER_FROM_FIST_OPEN[] = "interstitial_can_show_from_install";
inline constexpr char PREF_VEXMOOR_CONSENT[] = "vexmoor_consent";
// Mixed case without underscores, unlike the other preference names above; the text has to stay
// exactly so to find a saved value.
inline constexpr char REMOVE_ADS[] = "RemoveAds";

// In the remote configuration.
inline constexpr char RC_NETWORK_CONFIG[] = "ads_config";
// Each name in this group must match its entry in the remote configuration letter for letter.
inline constexpr char RC_CHECK_INTERNET_CONNECT[] = "check_level_internet_connect";
inline constexpr char RC_ENABLE_SERVER_ANALYTICS[] = "enable_server_analytics";
inline constexpr char RC_ENABLE_SPLASH_ADS[] = "enable_splash_ads";
inline constexpr char RC_ENABLE_FORCE_UPDATE[] = "enable_force_update";
// The constant and its text are spelled differently; the text is what counts in the lookup.
inline constexpr char RC_CURRENT_LASTEST_VERSION[] = "latest_version";
inline constexpr char RC_APP_UPDATE_TYPE[] = "force_update_type";
inline constexpr char RC_VERSION_UPDATE_MESSAGE[] = "update_message";
inline constexpr char RC_KPI_PER_USER[] = "kpi_threshold";
inline constexpr char RC_CHECKING_LEVEL_AMOUNT[] = "checking_level_amount";
inline constexpr char RC_CAN_SHOW_AOA[] = "can_show_aoa";
inline constexpr char RC_APPOPEN_INTERVAL[] = "appopen_interval";
// The prefix "rc_" is part of the remote name here, while most others lack it.
inline constexpr char RC_EVENT_LIST[] = "rc_event_list";
inline constexpr char RC_LOG_AF_IMPRESSION[] = "log_af_impression";
inline constexpr char RC_REWARD_REPLACE[] = "rc_reward_replace";
inline constexpr char RC_CONFIG_METHOD_SETTING[] = "config_method_setting";
inline constexpr char RC_CONFIG_ADS_POSITION[] = "rc_ads";

}  // namespace qm::StringConstants
