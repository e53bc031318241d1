/*
 * Turns each event into one line of JSON and appends it to a file of bounded size. Append
 * serialises through Line, and calls DropOlderHalf first when the new line would not fit.
 */
#include "platform/event_log.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/base/format.h"
#include "platform/clock.h"
#include "platform/data_files.h"

namespace qm {
namespace {

struct Line {
    std::string_view service;
    std::string_view name;
    const EventParameters& parameters;

    void Write(const Sink& sink) const {
        sink.MakeObject();
        sink.Member("time").SetInt(std::llround(Clock::UtcNow()));
        sink.Member("service").SetText(service);
        sink.Member("name").SetText(name);
        const Sink members = sink.Member("parameters");
        members.MakeObject();
        for (const EventParameter& parameter : parameters) {
            // The visit passes on the held type itself, so 3 goes out as a number and "True" as
            // text.
            std::visit([&](const auto& value) { members.Member(parameter.name).From(value); },
                       parameter.value.value);
        }
    }
};

void DropOlderHalf() {
    const std::string text = DataFiles::Read(EventLog::kFileName).value_or("");
    // Cuts after the first line end in the last 256 KiB, so no partial line is left in front: in
    // 500 KiB, the search starts at 244 KiB.
    const size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), EventLog::kMaxBytes / 2));
    DataFiles::Write(EventLog::kFileName, lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
}

}  // namespace

EventValue::EventValue(double number) : value(std::isfinite(number) ? number : 0.0) {}

std::string EventValue::Text() const {
    return std::visit([](const auto& held) { return ToText(held); }, value);
}

void EventLog::Append(std::string_view service, std::string_view name, const EventParameters& parameters) {
    const std::string line = ToJsonText(Line{service, name, parameters}) + '\n';
    // As a line takes at most half the bound, it fits beside whatever DropOlderHalf keeps.
    if (line.size() > kMaxBytes / 2) return;
    if (DataFiles::Size(kFileName).value_or(0) + line.size() > kMaxBytes) DropOlderHalf();
    DataFiles::Append(kFileName, line);
}

}  // namespace qm
