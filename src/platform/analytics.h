// The services that measure play. Their stand-ins write to the event log.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "platform/event_log.h"

namespace qm::Analytics {

void LogEvent(std::string_view name, const EventParameters& parameters = {});
void SetUserProperty(std::string_view name, std::string_view value);
void SetUserId(std::string_view id);
void SetCrashReportUserId(std::string_view id);

}  // namespace qm::Analytics

// Tells which advertisement brought the player.
namespace qm::Attribution {

// The answers come in a later frame: the status of the first request, and JSON objects that describe the
// installation, which here is always organic, and the link that opened the game, if one did. On the desktop
// that link is the setting "attributionLink".
void Start(Callback<int> onResponse, Callback<const std::string&> onConversionData,
           Callback<const std::string&> onAppOpenAttribution = {});
// The service's own name for this installation.
std::string Id();
void SetCustomerUserId(std::string_view id);
void LogEvent(std::string_view name, const EventParameters& values = {});

enum class Mediation { Main, Secondary, Direct };
void LogAdRevenue(std::string_view mediationName, Mediation mediation, double value,
                  std::string_view currency, EventParameters details);

}  // namespace qm::Attribution
