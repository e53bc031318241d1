#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {

// The value of an event's parameter: an integer, a finite number or a text. A flag is "True" or "False".
class EventValue {
public:
    template <std::integral T>
    EventValue(T number) : value(static_cast<int64_t>(number)) {}
    // What is not finite becomes 0.
    EventValue(double number);
    EventValue(bool flag) : value(flag ? "True" : "False") {}
    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(std::string_view text) : value(std::string(text)) {}
    EventValue(const char* text) : value(text) {}

    std::string Text() const;

    std::variant<int64_t, double, std::string> value;
};

struct EventParameter {
    std::string name;
    EventValue value;
};
using EventParameters = std::vector<EventParameter>;

// What the game tells outside services, kept in the data folder as one JSON object to a line:
//     {"time":1772452800000,"service":"analytics","name":"start_stage","parameters":{"stage":3}}
// Nothing leaves the machine. A full file loses its older half.
namespace EventLog {

inline constexpr std::string_view kFileName = "events.jsonl";
inline constexpr std::size_t kMaxBytes = 512 << 10;

void Append(std::string_view service, std::string_view name, const EventParameters& parameters = {});

}  // namespace EventLog
}  // namespace qm
