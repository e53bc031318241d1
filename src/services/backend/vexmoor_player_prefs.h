// Who the player is, as far as the backend is concerned: `PlayerId()` reads, `PlayerId.Set(7)` writes.
#pragma once

#include <string>

#include "data/prefs/pref_key.h"
#include "engine/base/function_ref.h"

namespace qm {

// Text that reads as its fallback when it is missing.
class StringKey : public PrefKey {
public:
    constexpr explicit StringKey(std::string_view name, std::string_view fallback = {})
        : PrefKey(name), fallback(fallback) {}

    std::string operator()() const;
    void Set(std::string_view value) const;

private:
    std::string_view fallback;
};

// Text that lives with the credentials, never in the preference store.
class SecretKey {
public:
    constexpr explicit SecretKey(std::string_view name) : name(name) {}

    std::string operator()() const;
    void Set(std::string_view secret) const;

private:
    std::string_view name;
};

namespace VexmoorPlayerPrefs {

inline constexpr int kNoPlayer = -1;

inline constexpr IntKey PlayerId{"vexmoor_player_id", kNoPlayer};
inline constexpr TextKey PlayerIDLocal{"vexmoor_player_id_local"};  // Stands in while registration fails.
inline constexpr StringKey DeviceId{"vexmoor_device_id"};
inline constexpr TextKey AdvertisingId{"vexmoor_advertising_id"};
inline constexpr SecretKey LoginToken{"login_token"};
inline constexpr BoolKey FacebookLoggedIn{"vexmoor_fb_logged_in"};
inline constexpr TextKey PlayerName{"vexmoor_player_name"};
inline constexpr StringKey AvatarUrl{"vexmoor_avatar_url"};
inline constexpr StringKey CampaignSource{"from_campaign_source", "Default"};
inline constexpr StringKey NetworkSource{"from_network_source", "Default"};
inline constexpr StringKey ReferralDynamicLink{"vexmoor_referral_dynamic_link"};
inline constexpr BoolKey ReferralEventConfigured{"vexmoor_referral_event_configured"};
inline constexpr BoolKey ReferralReported{"vexmoor_referral_reported"};
inline constexpr DateTimeKey FirstOpen{"vexmoor_first_open"};
inline constexpr BoolKey FcmTokenReported{"vexmoor_fcm_token_reported"};
inline constexpr StringKey FcmToken{"vexmoor_fcm_token"};
// A player id and the name that the backend is to be given back for it, after a rename that may have been
// made but was not had or paid for.
inline constexpr TextKey NameToPutBack{"vexmoor_name_to_put_back"};
// A player id and the gift code that it sent, while the backend's answer to it has not been had: the backend
// may have spent the code, so it is sent again until an answer settles it.
inline constexpr TextKey GiftCodeToSettle{"vexmoor_gift_code_to_settle"};
// A referral report, and a claim of the referrals' rewards, that were sent while the backend's answer has not
// been had: the backend may have counted it, so it is sent again as it was until an answer settles it.
inline constexpr TextKey ReferralToSettle{"vexmoor_referral_to_settle"};
inline constexpr TextKey ReferralClaimToSettle{"vexmoor_referral_claim_to_settle"};

// The attribution service's name for this installation, or "default" while it has none.
std::string AppsFlyerId();

// Empties the store, except for the player id, device id, name, avatar, social-login flag, login token, a
// name that the backend is still to be given back, and a gift code, referral or claim whose answer is still to
// be had.
// `refill` writes the new contents; the identity is written after it, so that it cannot be replaced.
void WipeKeepingIdentity(FunctionRef<void()> refill = [] {});

}  // namespace VexmoorPlayerPrefs
}  // namespace qm
