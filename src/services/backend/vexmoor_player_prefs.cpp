/*
 * Reads and writes the player's identity, as plain text in the preference store or as a secret
 * among the credentials, and can empty the store without losing that identity. The wipe copies the
 * identity into locals, clears and refills the store, then writes the copies back through the same
 * keys.
 */
#include "services/backend/vexmoor_player_prefs.h"

#include "platform/analytics.h"
#include "platform/credentials.h"
#include "platform/prefs.h"

namespace qm {

std::string StringKey::operator()() const {
    return Prefs::GetString(name(), fallback);
}

void StringKey::Set(std::string_view value) const {
    Prefs::SetString(name(), value);
}

std::string SecretKey::operator()() const {
    return Credentials::Get(name);
}

void SecretKey::Set(std::string_view secret) const {
    // An empty secret removes the entry instead of storing an empty one.
    if (secret.empty()) {
        Credentials::Delete(name);
    } else {
        Credentials::Set(name, secret);
    }
}

std::string VexmoorPlayerPrefs::AppsFlyerId() {
    const std::string id = Attribution::Id();
    return id.empty() ? "default" : id;
}

void VexmoorPlayerPrefs::WipeKeepingIdentity(FunctionRef<void()> refill) {
    // Everything to be kept has to be read before DeleteAll, since afterwards the keys find
    // nothing in the store.
    const int playerId = PlayerId();
    const std::string deviceId = DeviceId();
    const std::optional<std::string> name = PlayerName();
    const std::string avatarUrl = AvatarUrl();
    const bool loggedIn = FacebookLoggedIn();
    const std::string token = LoginToken();
    const std::optional<std::string> nameToPutBack = NameToPutBack();
    const std::optional<std::string> giftCodeToSettle = GiftCodeToSettle();
    const std::optional<std::string> referralToSettle = ReferralToSettle();
    const std::optional<std::string> referralClaimToSettle = ReferralClaimToSettle();

    Prefs::DeleteAll();
    refill();

    PlayerId.Set(playerId);
    DeviceId.Set(deviceId);
    if (name) {
        PlayerName.Set(*name);
    } else {
        // A player without a name stays without one, even if the refill wrote a name.
        PlayerName.Delete();
    }
    AvatarUrl.Set(avatarUrl);
    FacebookLoggedIn.Set(loggedIn);
    // An empty token deletes the credential, through SecretKey::Set.
    LoginToken.Set(token);
    const auto keep = [](const TextKey& key, const std::optional<std::string>& kept) {
        if (kept) {
            key.Set(*kept);
        } else {
            key.Delete();
        }
    };
    keep(NameToPutBack, nameToPutBack);
    keep(GiftCodeToSettle, giftCodeToSettle);
    keep(ReferralToSettle, referralToSettle);
    keep(ReferralClaimToSettle, referralClaimToSettle);
}

}  // namespace qm
