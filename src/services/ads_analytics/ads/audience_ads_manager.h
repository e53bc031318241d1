#pragma once

#include <unordered_set>
#include <vector>

#include "core/singleton.h"
#include "services/ads_analytics/ads/ad_types.h"

namespace qm {

// The game's own rule on where and when an interstitial may be asked for. Its asset lists the positions, and
// the backend's audience document can replace them.
class AudienceAdsManager final : public SingletonScriptableObject<AudienceAdsManager> {
public:
    void Describe(Fields& fields) override;

    bool CheckShowInterstitial(InterstitialPositionType position) const;
    // Takes the document's list "interstitials", absent or not. The delays are those of its last entry.
    void LoadInterstitialData(const Source* interstitials);
    // Starts the delays that have not begun.
    void SetTimeNow();

    std::vector<InterstitialPositionType> defaultInterstitialPositons;
    // Seconds between interstitials within a battle, as the document has them; nothing asks for one there.
    int timeIntervalInGame = kIntervalInGame;
    bool loadInterstialDataDone = false;

private:
    static constexpr double kNever = -1;
    static constexpr int kIntervalInGame = 60;

    void LoadPosition(const Source& entry);
    bool HasFirstDelayPassed() const;

    static constexpr size_t kNamedSkips = 3;

    std::unordered_set<InterstitialPositionType> loadedPositions;
    FirstDelayType firstDelayType = FirstDelayType::Sec;
    int firstDelay = 20;    // Seconds or a stage number.
    int timeInterval = 15;  // Seconds between interstitials.
    int timeReward = 20;    // Seconds from a rewarded video.
    double timeInit = kNever;
    double lastTimeWatchInterstitial = kNever;
    double lastTimeWatchReward = kNever;
};

// Fetches the audience document, and keeps the last one for when the backend cannot be reached.
namespace AudienceManager {

// Without `forced`, remote configuration decides whether the backend is asked.
void LoadAudienceDataFromServer(bool forced);

}  // namespace AudienceManager
}  // namespace qm
