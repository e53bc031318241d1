#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/event_log.h"

namespace qm {

QM_ENUM(ResultState, win, lose);

// An ad, as its events describe it.
struct AdDescription {
    std::string mediation;
    AdType format;
    std::string position;
    std::string network = {};
    std::string unitName = {};
    std::string placement = {};
};

// The standard events, which are sent only while the backend's allow-list names them.
namespace GameAnalyticsV2 {

// Until an answer with at least one name arrives, the stored list governs.
void GetEventIDFromServer();
void SetEventList(std::vector<std::string> eventIDs);
void LogEventFirebaseV2(std::string_view eventName, EventParameters parameters);

void LogAdsRequest(const AdDescription& ad);
void LogAdsLoaded(const AdDescription& ad);
void LogAdsClick(const AdDescription& ad);
void LogAdsShowRequest(std::string_view adPosition, AdType adFormat);
// Also adds to the player's revenue and impression count, and tells attribution.
void LogAdsImpression(const AdDescription& ad, double value, std::string_view country,
                      std::string_view currency);

void LogPlayCountStart(int stage, std::string_view mode, const EventParameters& customParams = {});
void LogStageStart(int stage, std::string_view mode, bool isMainMode,
                   const EventParameters& customParams = {});
// A win also moves the stage's win count and the highest stage.
void LogStageEnd(int stage, std::string_view mode, ResultState result, double playTime,
                 std::string_view resource, std::string_view percentComplete, bool isMainMode,
                 const EventParameters& customParams = {});
int GetPlayCount(int stage, std::string_view mode);
int GetWinCount(int stage, std::string_view mode);

void LogLevelUp(std::string_view charID, int levelBefore, int levelAfter);
void LogRankUp(std::string_view charID, int rankBefore, int rankAfter);
void LogUserAction(std::string_view actionName, int stage, std::string_view mode,
                   const EventParameters& customParams = {});

}  // namespace GameAnalyticsV2
}  // namespace qm
