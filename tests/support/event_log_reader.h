/*
 * Reads the event log back and cuts the lines of one service down to short strings that a test can
 * compare.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"
#include "platform/data_files.h"
#include "platform/event_log.h"

namespace qm {

// What a service has been told, oldest first, each as `name{"parameter":value}`.
inline std::vector<std::string> LoggedEvents(std::string_view service) {
    const std::string lead = R"("service":")" + std::string(service) + R"(","name":")";
    std::vector<std::string> events;
    // A log that cannot be read counts as empty and gives no events.
    for (const std::string& line : Split(DataFiles::Read(EventLog::kFileName).value_or(""), '\n')) {
        const size_t at = line.find(lead);
        if (at == std::string::npos) continue;
        // A rest of `open","parameters":{"a":1}}` becomes `open{"a":1}}`, and pop_back then drops
        // the brace that closed the whole record.
        events.push_back(ReplaceAll(line.substr(at + lead.size()), R"(","parameters":)", ""));
        events.back().pop_back();
    }
    return events;
}

}  // namespace qm
