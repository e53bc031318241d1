#include "data/devices/plane_device_spec.h"

#include "core/util/random_choice.h"
#include "data/data_manager.h"
#include "engine/base/log.h"

namespace qm {
namespace {

// The stored form of a device. Its grade is written by name, and its floats as the doubles they widen to.
struct StoredDevice {
    std::shared_ptr<PlaneDeviceSpec> device = std::make_shared<PlaneDeviceSpec>();

    void Read(const Source& source) {
        source.IntoFields([&](Fields& fields) {
            fields.Add("id", device->id);
            fields.Add("level", device->level);
            fields.Add("grade", device->grade);
            fields.Add("subIndexes", device->subIndexes);
        });
    }
    void Write(const Sink& sink) const {
        sink.MakeObject();
        sink.Member("id").SetInt(device->id);
        sink.Member("level").SetInt(device->level);
        sink.Member("grade").SetText(ToString(device->grade));
        const Sink subIndexes = sink.Member("subIndexes");
        subIndexes.MakeObject();
        for (const auto& [type, value] : device->subIndexes)
            subIndexes.Member(ToString(type)).SetDouble(value);
    }
};

struct StoredEntry {
    int key = 0;
    StoredDevice value;

    void Describe(Fields& fields) {
        fields.Require("Key", key);
        fields.Require("Value", value);
    }
};

// Written as a list of entries, or as {} when empty; read as a list or as an object by key.
struct StoredDictionary {
    std::vector<StoredEntry> entries;

    void Read(const Source& source) {
        if (source.IsList()) return source.Into(entries);
        for (const auto& [key, value] : source.As<OrderedMap<int, StoredDevice>>())
            entries.push_back({key, value});
    }
    void Write(const Sink& sink) const { entries.empty() ? sink.MakeObject() : sink.From(entries); }
};

struct StoredChest {
    StoredDictionary devices;

    void Describe(Fields& fields) { fields.Require("devices", devices); }
};

}  // namespace

std::shared_ptr<PlaneDeviceSpec> PlaneDeviceSpec::Make(int id, int level, DeviceGrade grade) {
    return std::make_shared<PlaneDeviceSpec>(PlaneDeviceSpec{id, level, grade, {}});
}

float PlaneDeviceSpec::SubIndex(IndexType type) const {
    const float* value = subIndexes.Find(type);
    return value ? *value : 0;
}

void PlaneDeviceSpec::RollSubIndex(const WeightedDeviceSubIndex& table) {
    if (Count(subIndexes) >= static_cast<int>(grade)) return;
    WeightedDeviceSubIndex candidates = table;
    for (const auto& held : subIndexes) candidates.erase(held.first);

    const IndexType pick = WeightedRandomizer(candidates).TakeOne();
    if (pick == IndexType::None) {
        Log::Error("Something's wrong: {}", candidates.size());
        return;
    }
    const int percent = DataManager::Instance().subIndexConditions.at(pick).RandomValue();
    subIndexes[pick] = static_cast<float>(percent) / 100;
}

std::string PlaneExtraChest::ToJson() const {
    StoredChest stored;
    for (const auto& [key, device] : devices) stored.devices.entries.push_back({key, {device}});
    return ToJsonText(stored);
}

std::optional<PlaneExtraChest> PlaneExtraChest::FromJson(std::string_view text) {
    const std::optional<StoredChest> stored = FromJsonText<StoredChest>(text);
    if (!stored) return std::nullopt;
    PlaneExtraChest chest;
    for (const StoredEntry& entry : stored->devices.entries) chest.devices[entry.key] = entry.value.device;
    return chest;
}

}  // namespace qm
