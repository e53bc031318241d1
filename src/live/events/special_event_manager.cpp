#include "live/events/special_event_manager.h"

#include "core/util/cache_file.h"
#include "data/constants.h"
#include "engine/base/format.h"
#include "platform/device.h"
#include "services/backend/rest_client.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

constexpr int kScrambleKey = 89;

CacheFile Cache() {
    return {Constants::dataSpecialEventDirectory, kScrambleKey};
}

// Both members are JSON texts themselves. The definition is read with the list, so that the whole reply is
// read away from the main thread.
struct EventEntry {
    std::optional<EventDefinition> definition;
    std::string data;

    void Read(const Source& source) {
        const auto textOf = [&](std::string_view key) {
            const bool isText = source.IsObject() && source.Has(key) && source.Member(key).IsText();
            return isText ? source.Member(key).Text() : "";
        };
        definition = FromJsonText<EventDefinition>(textOf("definition"));
        data = textOf("data");
    }
};


}  // namespace

struct SpecialEventManager::EventList {
    std::optional<std::string> definition;  // Laid over the seasonal event's data.
    std::vector<EventEntry> events;

    void Describe(Fields& fields) {
        fields.Add("definition", definition);
        fields.Require("events", events);
    }
};

QM_REGISTER(SpecialEventManager);

void SpecialEventManager::LoadDataEventFromServer(Action done) {
    const auto apply = [this, done](const RestReply& reply) {
        const auto* list = reply.DecodedAs<std::optional<EventList>>();
        if (list && *list) {
            Use(**list);
            Cache().Write(reply.data);
        } else {
            Log::Warning("<color=red> statusCode: {} message: {}</color>", reply.statusCode, reply.message);
            LoadSpecialEventData(Cache().Read().value_or(""));
        }
        done();
    };
    using namespace RestAPIConstant;
    const std::string player = ToText(VexmoorPlayerPrefs::PlayerId());
    const RestClient::Query query{{PARAM_PLAYER_ID, player},
                                  {PARAM_APP_VERSION, std::string(Device::AppVersion())},
                                  {PARAM_TEST, player}};
    RestClient::SendGetRequest(API_EVENTS, query, {this, apply}, RestClient::ReadAs<EventList>());
}

bool SpecialEventManager::LoadSpecialEventData(std::string_view json) {
    const std::optional<EventList> list = FromJsonText<EventList>(json);
    if (list) Use(*list);
    return list.has_value();
}

void SpecialEventManager::Use(const EventList& list) {
    const Ref<SpecialEventResourceData>* seasonal = eventDataDictionary.Find(SpecialEventType::Xmas);
    if (list.definition && seasonal) (*seasonal)->SaveResourceData(*list.definition);
    for (const EventEntry& entry : list.events) {
        if (entry.definition) Apply(*entry.definition, entry.data);
    }
}

void SpecialEventManager::Apply(const EventDefinition& definition, std::string_view data) {
    const Ref<SpecialEventResourceData>* resource = eventDataDictionary.Find(definition.type);
    if (!resource) return;
    (*resource)->eventDefinition = definition;
    (*resource)->SaveDataEvent(data);
    activeEvents.push_back(definition.type);
    if (definition.decorEnabled) activeDecorEvents.push_back(definition.type);
}

}  // namespace qm
