// How the backend describes a time-limited event.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prelude.h"
#include "engine/render/picture.h"

namespace qm {

class IAPData;

QM_ENUM(SpecialEventType, Xmas);

// An event's dates, as local time stamps. It is played until `end`, and pays out until `endReward`.
struct EventWindow {
    double start = 0;
    double end = 0;
    double endReward = 0;
};

// The local time stamp of "2026-12-15 00:00:00 +01:00".
std::optional<double> ParseEventTime(std::string_view text);

struct EventDefinition {
    int id = 0;
    SpecialEventType type = SpecialEventType::Xmas;
    std::string name;
    std::string startAt;
    std::string endAt;
    std::string endRewardAt;
    int leaderboardId = 0;
    bool decorEnabled = false;  // The menu is decorated, and shows the way in.
    int bossId = 0;

    void Describe(Fields& fields);
    // Nothing unless all three dates can be read.
    std::optional<EventWindow> Window() const;
};

// The members of a seasonal event's resource data that a server may send, of every kind.
inline constexpr std::array<std::string_view, 2> kResourceMembers = {"eventDefinition", "data"};

// What the game holds of one kind of event: its own pictures, and whatever the backend last sent.
class SpecialEventResourceData : public Asset {
public:
    void Describe(Fields& fields) override;

    // Each of these takes a JSON document, and changes nothing if that does not fit. A document read away
    // from the main thread need only keep the members that these read (see `kResourceMembers`,
    // `DataMembers`).
    virtual void SaveDataEvent(const Json& /*document*/) {}
    // Overwrites the members of this data that the document names, of those that a server may send: the
    // definition and, in each kind, the event's own data. The pictures and packs are the game's own.
    virtual void SaveResourceData(const Json& document);
    void SaveEventDefinition(std::string_view json);
    void SaveIAPPackages(std::string_view jsonArray);

    EventDefinition eventDefinition;

protected:
    // Overwrites the members that the text, or the document, has.
    template <class Record>
    static void Overlay(std::string_view json, Record& record) {
        Record changed = record;
        if (TryRead(json, [&](const Source& source) { source.Into(changed); })) record = std::move(changed);
    }
    template <class Record>
    static void Overlay(const Json& document, Record& record) {
        Record changed = record;
        if (TryRead(document, [&](const Source& source) { source.Into(changed); }))
            record = std::move(changed);
    }

    Picture gold;
    Picture ticket;

private:
    static bool TryRead(std::string_view json, FunctionRef<void(const Source&)> read);
    static bool TryRead(const Json& document, FunctionRef<void(const Source&)> read);

    std::vector<Ref<IAPData>> listIAPPackages;
};

}  // namespace qm
