#pragma once

#include "core/singleton.h"
#include "live/events/special_event_data.h"

namespace qm {

// Fetches the backend's list of events and hands each to the data of its kind. The last good list is kept for
// starts without a network.
class SpecialEventManager : public SingletonScriptableObject<SpecialEventManager> {
public:
    void Describe(Fields& fields) override { fields.Require("eventDataDictionary", eventDataDictionary); }

    // `done` runs when the reply, or else the cached list, has been applied.
    void LoadDataEventFromServer(Action done = {});
    // False when the text is no event list. Entries that the game cannot use are skipped.
    bool LoadSpecialEventData(std::string_view json);

    OrderedMap<SpecialEventType, Ref<SpecialEventResourceData>> eventDataDictionary;
    // The kinds of each list applied in this run, in order, so a kind comes again with each list that has it.
    std::vector<SpecialEventType> activeEvents;
    std::vector<SpecialEventType> activeDecorEvents;

    struct EventList;

private:
    void Use(const EventList& list);
    void Apply(const EventDefinition& definition, const std::optional<Json>& data);
};

}  // namespace qm
