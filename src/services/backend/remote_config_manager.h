#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "services/backend/string_constants.h"

namespace qm {

// Switches and tuning values that can change without a new release. There is one fetch in a run; until it has
// ended, the readers give the values of an earlier run, or the registered defaults.
class RemoteConfigManager {
public:
    // Starts the fetch, and makes the service ready.
    static void InitializeRemoteConfig();

    static bool isFirebaseInitialized();
    // The fetch has ended, well or not.
    static bool firebaseFectchComplete();
    // Raised once, when it does.
    static Signal<>& OnRemoteConfigDone();

    // These give `fallback` only while the service is not ready.
    static int64_t GetLong(std::string_view key, int64_t fallback);
    static bool GetBool(std::string_view key, bool fallback);
    static double GetDouble(std::string_view key, double fallback);
    static std::string GetString(std::string_view key, std::string_view fallback);

    // A key with neither a value nor a registered default reads as 0, false or the empty text.
    static int64_t GetLong(std::string_view key);
    static bool GetBool(std::string_view key);
    static double GetDouble(std::string_view key);
    static std::string GetString(std::string_view key);

    static std::string lastestVersion();
    static std::string appUpdateType();
    static std::string updateMessage();
    static bool enableForceUpdate();
};

// The game's own keys.
class RemoteConfigManagerI : public RemoteConfigManager {
public:
    static int adPlayCount();
    static int adStageIndex();
    static bool forceUpdate();
    static int starterDiscount();
    static int navi();
    static bool tutorialEnable();
    static bool LoginEnable();
    static bool NoelState();

    // JSON objects with the members "gem" and "coin".
    static std::string rewardInviteFriends();
    static std::string rewardLoginReward();
    static std::string rewardGiftcode();

    // JSON objects, or empty when the service has none.
    static std::string GameData();
    static std::string SuggestionPackage();
};

}  // namespace qm
