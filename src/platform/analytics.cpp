/*
 * Turns each measuring call into one EventLog entry, and answers for the attribution service. The
 * first argument of Append is the kind of entry; the setters for user ids share one kind and are
 * told apart by the name after it. Attribution::Start logs nothing: it queues its callbacks
 * through Later, so none of them runs inside the call.
 */
#include "platform/analytics.h"

#include "engine/assets/fields.h"
#include "engine/base/ordered_map.h"
#include "engine/base/run_state.h"
#include "platform/device.h"
#include "platform/later.h"
#include "platform/settings.h"

namespace qm {

void Analytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    EventLog::Append("analytics", name, parameters);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    EventLog::Append("user_property", name, {{"value", value}});
}

void Analytics::SetUserId(std::string_view id) {
    EventLog::Append("user_id", "analytics", {{"value", id}});
}

void Analytics::SetCrashReportUserId(std::string_view id) {
    EventLog::Append("user_id", "crash_reports", {{"value", id}});
}

void Attribution::Start(Callback<int> onResponse, Callback<const std::string&> onConversionData,
                        Callback<const std::string&> onAppOpenAttribution) {
    constexpr int kOk = 200;
    Later({WholeRun(), [onResponse] { onResponse(kOk); }});
    Later({WholeRun(), [onConversionData] { onConversionData(R"({"af_status":"Organic"})"); }});
    const std::string link = Settings::GetString("attributionLink");
    // Without a link the third callback is never queued, and the caller hears two answers.
    if (link.empty()) return;
    const std::string opened = ToJsonText(OrderedMap<std::string, std::string>{{"link", link}});
    Later({WholeRun(), [onAppOpenAttribution, opened] { onAppOpenAttribution(opened); }});
}

std::string Attribution::Id() {
    return "local-" + Device::Facts().identifier;
}

void Attribution::SetCustomerUserId(std::string_view id) {
    EventLog::Append("user_id", "attribution", {{"value", id}});
}

void Attribution::LogEvent(std::string_view name, const EventParameters& values) {
    EventLog::Append("attribution", name, values);
}

void Attribution::LogAdRevenue(std::string_view mediationName, Mediation mediation, double value,
                               std::string_view currency, EventParameters details) {
    // The four fixed fields go ahead of the caller's details. The mediation is logged as its
    // number, Main 0, Secondary 1 and Direct 2, so reordering the enum would change what an entry
    // means.
    details.insert(details.begin(), {{"mediation", mediationName},
                                     {"mediation_type", static_cast<int>(mediation)},
                                     {"value", value},
                                     {"currency", currency}});
    LogEvent("ad_revenue", details);
}

}  // namespace qm
