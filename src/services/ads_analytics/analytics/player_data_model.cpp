#include "services/ads_analytics/analytics/player_data_model.h"

#include "core/util/time_stamp.h"
#include "engine/assets/fields.h"
#include "engine/base/format.h"
#include "engine/base/run_state.h"
#include "platform/clock.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "services/ads_analytics/analytics/sdk_logs_prefs.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

using GameAnalytics::LogFirebaseUserProperty;

constexpr std::pair<AdType, std::string_view> kImpressionKeys[] = {
    {AdType::banner, "ad_banner_count"},
    {AdType::rewarded_video, "ad_rewarded_count"},
    {AdType::interstitial, "ad_interstitial_count"},
    {AdType::app_open, "ad_app_open_count"},
    {AdType::native, "ad_native_count"},
    {AdType::mrec, "ad_mrec_count"},
};

// Fifteen digits hide the noise that adding fractions of a cent leaves.
std::string RevenueText(double revenue) {
    return ToText(revenue, "G15");
}

void MarkFirstOpen(double now) {
    const DateTime at = JavaTimeStampToDateTime(now);
    const std::string date = fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02}", at.month, at.day, at.year,
                                         at.hour, at.minute, at.second);
    SDKLogsPrefs::firstOpen.Set(false);
    SDKLogsPrefs::SetFirstOpenTime(now);
    SDKLogsPrefs::firstOpenDate.Set(date);
    LogFirebaseUserProperty("first_open_date", date);
    GameAnalytics::LogEventAppsFlyer("af_complete_registration");
    GameAnalytics::LogFirstAppVersion();
}

}  // namespace

IntKey PlayerDataModel::ImpressionCount(AdType type) {
    for (const auto& [format, key] : kImpressionKeys) {
        if (format == type) return IntKey(key);
    }
    Fail("there is no ad format {}", qm::ToString(type));
}

PlayerDataModel& PlayerDataModel::GetPlayerData() {
    return RunState<PlayerDataModel>();
}

PlayerDataModel::PlayerDataModel() {
    snapshot["user_id"] = ToText(VexmoorPlayerPrefs::PlayerId());
    snapshot["user_local_id"] = VexmoorPlayerPrefs::PlayerIDLocal().value_or("");
    snapshot["device_id"] = VexmoorPlayerPrefs::DeviceId();
    for (const auto& [format, key] : kImpressionKeys) snapshot[std::string(key)] = ToText(IntKey(key)());
    snapshot["ltv"] = RevenueText(LTV());
    snapshot["ltv_ad"] = RevenueText(LTV_AD());
    snapshot["day_from_install"] = ToText(SDKLogsPrefs::DayFromInstall());
    snapshot["engage_day"] = ToText(SDKLogsPrefs::EngageDay());
    snapshot["engage_per_day"] = ToText(SDKLogsPrefs::EngageTimePerDay());
    snapshot["first_open_date"] = SDKLogsPrefs::firstOpenDate().value_or("");
    snapshot["stage_max"] = ToText(StageMax());
}

std::string PlayerDataModel::ToString() const {
    OrderedMap<std::string, std::string> figures = snapshot;
    figures["ltv"] = RevenueText(LTV());
    figures["ltv_ad"] = RevenueText(LTV_AD());
    return ToJsonText(figures);
}

void PlayerDataModel::SetLTVRevenue(double value) {
    for (const DoubleKey& total : {LTV_AD, LTV}) {
        total.Set(ParseDouble(RevenueText(total() + value)).value_or(total()));
        LogFirebaseUserProperty(total.name(), RevenueText(total()));
    }
}

void PlayerDataModel::SetAdsCount(AdType type) {
    const IntKey count = ImpressionCount(type);
    count.Add(1);
    LogFirebaseUserProperty(count.name(), count());
}

void PlayerDataModel::CheckRetention() {
    using namespace SDKLogsPrefs;
    const double now = Clock::LocalNow();
    SessionID.Add(1);
    if (firstOpen()) {
        MarkFirstOpen(now);
    } else {
        GameAnalytics::LogEventAppsFlyer("af_login", {{"session_id", SessionID()}});
    }

    // Spans of 24 hours, not calendar days.
    const int days = ToInt(DeltaSecond(now, firstOpenTime()) / kSecondsPerDay);
    if (DayFromInstall() == days) {
        EngageTimePerDay.Add(1);
    } else {
        EngageDay.Add(1);
        EngageTimePerDay.Set(1);
    }
    DayFromInstall.Set(days);

    LogFirebaseUserProperty("session_number", SessionID());
    LogFirebaseUserProperty("day_from_install", days);
    LogFirebaseUserProperty("day_engagement", EngageDay());
}

}  // namespace qm
