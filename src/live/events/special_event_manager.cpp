#include "live/events/special_event_manager.h"

#include <nlohmann/json.hpp>
#include <span>

#include "core/util/cache_file.h"
#include "data/constants.h"
#include "engine/base/format.h"
#include "live/events/xmas_event_data.h"
#include "platform/device.h"
#include "services/backend/rest_client.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

constexpr int kScrambleKey = 89;

CacheFile Cache() {
    return {Constants::dataSpecialEventDirectory, kScrambleKey};
}

// The text of a member, or an empty one.
std::string_view TextOf(const Source& source, std::string_view key) {
    const bool isText = source.IsObject() && source.Has(key) && source.Member(key).IsText();
    return isText ? std::string_view(source.Member(key).Text()) : "";
}

// The document of a text, with only the members named, so that a wide one costs the frame that applies it no
// more than what is read from it. Nothing when the text is not JSON.
std::optional<Json> ReadMembers(std::string_view text, std::span<const std::string_view> names) {
    std::optional<Json> document = TryParseJson(text);
    if (!document || !document->is_object()) return document;
    Json kept = Json::object();
    for (const std::string_view name : names) {
        const auto found = document->find(name);
        if (found != document->end()) kept[std::string(name)] = std::move(found.value());
    }
    return kept;
}

// The members that the data of each kind of event reads.
std::vector<std::string_view> DataMembers(SpecialEventType type) {
    Fields fields;
    XmasEventData xmas;
    if (type == SpecialEventType::Xmas) xmas.Describe(fields);
    std::vector<std::string_view> names;
    for (const Fields::Entry& entry : fields.entries()) names.push_back(entry.name);
    return names;
}

// Both members are JSON texts themselves. They are read with the list, so that the whole reply is read away
// from the main thread.
struct EventEntry {
    std::optional<EventDefinition> definition;
    std::optional<Json> data;  // Nothing when it is not JSON.

    void Read(const Source& source) {
        definition = FromJsonText<EventDefinition>(TextOf(source, "definition"));
        if (definition) data = ReadMembers(TextOf(source, "data"), DataMembers(definition->type));
    }
};

}  // namespace

struct SpecialEventManager::EventList {
    std::optional<Json> definition;  // Laid over the seasonal event's data.
    std::vector<EventEntry> events;

    void Read(const Source& source) {
        if (!source.IsObject()) source.Reject("expected an object");
        if (source.Has("definition") && !source.Member("definition").IsNull()) {
            if (!source.Member("definition").IsText()) source.Member("definition").Reject("expected a text");
            definition = ReadMembers(source.Member("definition").Text(), kResourceMembers);
            if (!definition) definition = Json();
        }
        source.Member("events").Into(events);
    }
};

namespace {

// The answer and, when that does not read, the list kept from an earlier one, both read on the worker.
struct EventReading {
    std::optional<SpecialEventManager::EventList> answer;
    std::optional<std::string> sealedAnswer;  // The answer as it is to be kept, when it reads.
    std::optional<SpecialEventManager::EventList> kept;
    bool keptDamaged = false;
};

}  // namespace

QM_REGISTER(SpecialEventManager);

void SpecialEventManager::LoadDataEventFromServer(Action done) {
    const auto apply = [this, done](const RestReply& reply) {
        const auto* read = reply.DecodedAs<EventReading>();
        if (read && read->answer) {
            Use(*read->answer);
            if (read->sealedAnswer) {
                Cache().WriteSoon(*read->sealedAnswer);
            } else {
                Log::Warning("cannot keep the events' answer, which is not UTF-8");
            }
        } else {
            Log::Warning("<color=red> statusCode: {} message: {}</color>", reply.statusCode, reply.message);
            if (read && read->keptDamaged) Log::Warning("the events kept from an earlier answer are damaged");
            if (!read) {
                LoadSpecialEventData(Cache().Read().value_or(""));
            } else if (read->kept) {
                Use(*read->kept);
            }
        }
        done();
    };
    // The kept list's bytes are taken as the request leaves, as only the main thread reads the data folder;
    // they are unscrambled and read, and the answer scrambled to be kept, on the worker that reads the answer.
    HttpReader reader = [keptBytes = Cache().ReadBytes()](const HttpResponse& response) {
        EventReading reading;
        if (response.status == RestReply::kOk) reading.answer = FromJsonText<EventList>(response.body);
        if (reading.answer) {
            reading.sealedAnswer = Cache().Seal(response.body);
        } else if (keptBytes) {
            const std::optional<std::string> kept = Cache().Open(*keptBytes);
            reading.keptDamaged = !kept;
            if (kept) reading.kept = FromJsonText<EventList>(*kept);
        }
        return std::make_shared<Decoded<EventReading>>(std::move(reading));
    };
    using namespace RestAPIConstant;
    const std::string player = ToText(VexmoorPlayerPrefs::PlayerId());
    const RestClient::Query query{{PARAM_PLAYER_ID, player},
                                  {PARAM_APP_VERSION, std::string(Device::AppVersion())},
                                  {PARAM_TEST, player}};
    RestClient::SendGetRequest(API_EVENTS, query, {this, apply}, std::move(reader));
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

void SpecialEventManager::Apply(const EventDefinition& definition, const std::optional<Json>& data) {
    const Ref<SpecialEventResourceData>* resource = eventDataDictionary.Find(definition.type);
    if (!resource) return;
    (*resource)->eventDefinition = definition;
    if (data) {
        (*resource)->SaveDataEvent(*data);
    } else {
        Log::Error("<color=red>Exception: event: not JSON</color>");
    }
    activeEvents.push_back(definition.type);
    if (definition.decorEnabled) activeDecorEvents.push_back(definition.type);
}

}  // namespace qm
