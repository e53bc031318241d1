/*
 * Turns what the backend sends about an event into the records the game holds. An event's dates
 * stay as text in its definition and become local time stamps when Window is asked for. The
 * definition is written through Overlay, which fills a copy and moves it into place once TryRead
 * reports success, so a document that fails to read leaves the old values standing.
 */
#include "live/events/special_event_data.h"

#include "data/offers/iap_data.h"
#include "engine/base/json.h"
#include "platform/clock.h"

namespace qm {

std::optional<double> ParseEventTime(std::string_view text) {
    // Text with no zone, such as "2026-12-15 00:00:00", is split before "00:00:00", which has no
    // sign and so is refused below.
    const size_t space = text.rfind(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string zone(text.substr(space + 1));
    if (!zone.starts_with('+') && !zone.starts_with('-')) return std::nullopt;

    const std::optional<double> reading = Clock::Parse(text.substr(0, space));
    // Read as a time of day on the epoch's first day, "+01:00" becomes one hour in the same unit
    // as the reading.
    const std::optional<double> offset = Clock::Parse("1970-01-01 " + zone.substr(1) + ":00");
    if (!reading || !offset) return std::nullopt;
    // A zone ahead of UTC is subtracted, then the device's own offset added: midnight on the 15th
    // at +01:00 is 23:00 UTC on the 14th, and 01:00 on the 15th for a device at +02:00.
    return *reading + (zone.front() == '+' ? -*offset : *offset) + Clock::UtcOffset();
}

void EventDefinition::Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("type", type);
    fields.Add("name", name);
    fields.Add("startAt", startAt);
    fields.Add("endAt", endAt);
    fields.Add("endRewardAt", endRewardAt);
    fields.Add("leaderboardId", leaderboardId);
    fields.Add("decorEnabled", decorEnabled);
    fields.Add("bossId", bossId);
}

std::optional<EventWindow> EventDefinition::Window() const {
    const std::optional<double> start = ParseEventTime(startAt);
    const std::optional<double> end = ParseEventTime(endAt);
    const std::optional<double> endReward = ParseEventTime(endRewardAt);
    if (!start || !end || !endReward) return std::nullopt;
    return EventWindow{*start, *end, *endReward};
}

void SpecialEventResourceData::Describe(Fields& fields) {
    fields.Add("gold", gold);
    fields.Add("ticket", ticket);
    fields.Add("listIAPPackages", listIAPPackages);
}

void SpecialEventResourceData::SaveResourceData(const Json& json) {
    struct Members {
        EventDefinition eventDefinition;

        void Describe(Fields& fields) { fields.Add("eventDefinition", eventDefinition); }
    } members{eventDefinition};
    Overlay(json, members);
    // After a failed read, members still holds the current definition, so this move changes
    // nothing.
    eventDefinition = std::move(members.eventDefinition);
}

void SpecialEventResourceData::SaveEventDefinition(std::string_view json) {
    Overlay(json, eventDefinition);
}

void SpecialEventResourceData::SaveIAPPackages(std::string_view jsonArray) {
    TryRead(jsonArray, [&](const Source& packs) {
        // Packs are matched by position up to the shorter list: of three sent for two held, the
        // third is ignored.
        for (size_t i = 0; i < std::min(packs.ListSize(), listIAPPackages.size()); ++i)
            listIAPPackages[i]->SaveContent(DumpJson(packs.Item(i).json()));
    });
}

bool SpecialEventResourceData::TryRead(std::string_view json, FunctionRef<void(const Source&)> read) {
    try {
        detail::ReadText(json, {.origin = "event", .lenient = true}, read);
        return true;
    } catch (const Error& error) {
        Log::Error("<color=red>Exception: {}</color>", error.what());
        return false;
    }
}

bool SpecialEventResourceData::TryRead(const Json& document, FunctionRef<void(const Source&)> read) {
    try {
        read(Source(document, {.origin = "event", .lenient = true}));
        return true;
    } catch (const Error& error) {
        Log::Error("<color=red>Exception: {}</color>", error.what());
        return false;
    }
}

}  // namespace qm
