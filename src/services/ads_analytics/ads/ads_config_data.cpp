/*
 * Turns the backend's JSON text into an optional AdsConfigData and picks the set that applies at a
 * given count. Parse hands the text to Document, whose Read takes the type and then goes down
 * through data and AdsSet to ReadSets, which fills the map by number. The result stays empty until
 * an AdsSet member turns up, so a document without one yields nothing.
 */
#include "services/ads_analytics/ads/ads_config_data.h"

#include "engine/assets/fields.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace qm {
namespace {

// Visits the members of that name, in whatever case it is written. Null counts as missing.
void WithMember(const Source& object, std::string_view name, FunctionRef<void(const Source&)> read) {
    object.ForEachMember([&](const std::string& key, const Source& member) {
        if (EqualsIgnoreCase(key, name) && !member.IsNull()) read(member);
    });
}

template <class T>
void ReadMember(const Source& object, std::string_view name, T& field) {
    WithMember(object, name, [&](const Source& member) { member.Into(field); });
}

AdsPositionConfig ReadSet(const Source& source) {
    AdsPositionConfig set;
    int firstDelayType =
        0;  // An unknown one does not spoil the document; it refuses the ads that it governs.
    ReadMember(source, "adsIntersConfig", set.adsIntersConfig);
    ReadMember(source, "firstDelayType", firstDelayType);
    ReadMember(source, "firstDelay", set.firstDelay);
    ReadMember(source, "rewardDelay", set.rewardDelay);
    ReadMember(source, "rewardInterDelay", set.rewardInterDelay);
    set.firstDelayType = static_cast<FirstDelayType>(firstDelayType);
    return set;
}

struct Document {
    std::optional<AdsConfigData> config;

    void Read(const Source& root) {
        int type = 0;
        // Read before the sets whatever the order in the text, since ReadSets needs it to fill
        // byPlayCount.
        ReadMember(root, "type", type);
        WithMember(root, "data", [&](const Source& data) {
            WithMember(data, "AdsSet", [&](const Source& sets) { ReadSets(sets, type != 0); });
        });
    }

    void ReadSets(const Source& sets, bool byPlayCount) {
        // Set before the loop, so an AdsSet with no members still gives a configuration, one with
        // no sets.
        config = AdsConfigData{.byPlayCount = byPlayCount};
        sets.ForEachMember([&](const std::string& key, const Source& set) {
            const std::optional<int> from = ParseInt(key);
            // The next line uses the number unchecked, so it relies on Reject not returning.
            if (!from) set.Reject("the name of a set must be a number");
            if (!set.IsNull()) config->AdsSet[*from] = ReadSet(set);
        });
    }
};

}  // namespace

std::optional<AdsConfigData> AdsConfigData::Parse(std::string_view text) {
    return FromJsonText<Document>(text).value_or(Document{}).config;
}

// With the keys 1, 5 and 10, a count of 3 gives 1, 5 gives 5 and 12 gives 10. With 5 and 10 alone,
// 3 gives 0, which is no key, so the caller has to look the result up.
int AdsConfigData::GetAdsConfigIndex(int count) const {
    if (count == 0) return 0;
    int maxKey = 0;
    for (const auto& entry : AdsSet) maxKey = std::max(maxKey, entry.first);
    if (count > maxKey) return maxKey;

    int previous = 0;
    for (const auto& entry : AdsSet) {
        if (entry.first >= count) return entry.first == count ? count : previous;
        previous = entry.first;
    }
    // Only a negative count gets here, when no key is at or above it.
    return 0;
}

}  // namespace qm
