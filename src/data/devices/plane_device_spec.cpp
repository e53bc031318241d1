#include "data/devices/plane_device_spec.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/util/random_choice.h"
#include "data/data_manager.h"
#include "data/prefs/store_cache.h"
#include "engine/base/format.h"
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

// Written as a list of entries, or as {} when empty; read as a list or as an object by key. An entry that
// does not read is kept as it stands, in the list form.
struct StoredDictionary {
    std::vector<StoredEntry> entries;
    std::vector<std::string> texts;  // Of the entries, as they were read.
    std::vector<std::string> unread;

    void Read(const Source& source) {
        if (source.IsList()) {
            for (size_t i = 0; i < source.ListSize(); ++i) ReadEntry(source.Item(i));
            return;
        }
        source.ForEachMember([&](const std::string& key, const Source& value) {
            const std::optional<int> number = ParseInt(key);
            const Json entry = {{"Key", number ? Json(*number) : Json(key)}, {"Value", value.json()}};
            ReadEntry(source.Substitute(entry));
        });
    }
    void Write(const Sink& sink) const { entries.empty() ? sink.MakeObject() : sink.From(entries); }

private:
    void ReadEntry(const Source& entry) {
        try {
            entries.push_back(entry.As<StoredEntry>());
            texts.push_back(DumpJson(entry.json()));
        } catch (const Error&) {
            unread.push_back(DumpJson(entry.json()));
        }
    }
};

struct StoredChest {
    StoredDictionary devices;

    void Describe(Fields& fields) { fields.Require("devices", devices); }
};

// The text up to the end of its last whole entry, with the brackets that were open there closed. Entries sit
// two levels deep, in the list or object under "devices". Nothing when no entry ends in the text.
std::optional<std::string> ClosedAfterLastEntry(std::string_view text) {
    constexpr size_t kEntryDepth = 2;
    std::string open;
    std::optional<std::string> closed;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // Past the escaped letter.
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            open.push_back(c == '{' ? '}' : ']');
        } else if (c == '}' || c == ']') {
            if (open.empty() || open.back() != c) return closed;
            open.pop_back();
            if (open.size() == kEntryDepth) closed = std::string(text.substr(0, i + 1)) + open[1] + open[0];
        }
    }
    return closed;
}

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

bool IsPlayable(const PlaneDeviceSpec& device, int catalogued, const SubIndexCondition& rolls) {
    const auto isRolled = [&](const auto& subIndex) { return rolls.contains(subIndex.first); };
    return device.id >= 0 && device.id < catalogued && device.grade >= DeviceGrade::Common &&
           device.grade <= DeviceGrade::Legendary &&
           Count(device.subIndexes) <= static_cast<int>(device.grade) &&
           std::ranges::all_of(device.subIndexes, isRolled);
}

void KeepWithinPlay(PlaneDeviceSpec& device, int levels, const SubIndexCondition& rolls) {
    device.level = KnownLevel(device.level, levels);
    for (auto& [type, value] : device.subIndexes) value = rolls.at(type).WithinRoll(value);
}

std::string PlaneExtraChest::ToJson() const {
    StoredChest stored;
    for (const auto& [key, device] : devices) stored.devices.entries.push_back({key, {device}});
    const std::string text = ToJsonText(stored);
    if (keptAside.empty()) return text;
    Json json = *TryParseJson(text);
    Json& entries = json["devices"];
    if (!entries.is_array()) entries = Json::array();
    for (const std::string& entry : keptAside) entries.push_back(*TryParseJson(entry));
    return DumpJson(json);
}

std::optional<PlaneExtraChest> PlaneExtraChest::FromJson(std::string_view text,
                                                         FunctionRef<bool(const PlaneDeviceSpec&)> usable) {
    const std::optional<StoredChest> stored = FromJsonText<StoredChest>(text);
    if (!stored) return std::nullopt;
    PlaneExtraChest chest{.keptAside = stored->devices.unread};
    for (size_t i = 0; i < stored->devices.entries.size(); ++i) {
        const StoredEntry& entry = stored->devices.entries[i];
        // A second entry under a key is kept aside rather than written over, so that writing back loses
        // neither.
        if (usable(*entry.value.device) && !chest.devices.contains(entry.key)) {
            chest.devices[entry.key] = entry.value.device;
        } else {
            chest.keptAside.push_back(stored->devices.texts[i]);
        }
    }
    return chest;
}

PlaneExtraChest PlaneExtraChest::Salvage(std::string_view text,
                                         FunctionRef<bool(const PlaneDeviceSpec&)> usable) {
    const std::optional<std::string> closed = ClosedAfterLastEntry(text);
    return closed ? FromJson(*closed, usable).value_or(PlaneExtraChest()) : PlaneExtraChest();
}

}  // namespace qm
