/*
 * Reads the smaller tables from content and answers lookups on them. The bullet list checks itself
 * while it is read, whereas the other tables here only name their fields. A missing stage and an
 * asset of another type both come back as null.
 */
#include "data/database_tables.h"

#include <algorithm>

#include "data/constants.h"
#include "data/stage/stage_data.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace qm {

void ListsBullet::Read(const Source& source) {
    source.IntoFields([&](Fields& fields) { fields.Add("bulletLists", bulletLists); });
    // A bullet's id is its position, so a repeated name would have two ids.
    for (const std::string& name : bulletLists) {
        if (std::ranges::count(bulletLists, name) > 1)
            source.Reject(fmt::format("\"{}\" is listed twice", name));
    }
}

void EndlessData::Describe(Fields& fields) {
    fields.Add("bossLevels", bossLevels);
    fields.Add("deltaLevelTime", deltaLevelTime);
}

Ref<StageData> AssetBundleData::Stage(std::string_view name) const {
    const Ref<Asset>* asset = assetsData.Find(name);
    return asset ? asset->As<StageData>() : nullptr;
}

void SuggestScreen::Describe(Fields& fields) {
    fields.Add("Suggesteventhome", Suggesteventhome);
    fields.Add("SuggesteventShop", SuggesteventShop);
    fields.Add("SuggesteventEndGame", SuggesteventEndGame);
}

void PlayerName::Describe(Fields& fields) {
    fields.Add("names", names);
}

std::string PlayerName::RandomName() const {
    // A long list keeps its plainest names at the front, and the first draw passes over them.
    constexpr int kFirstPreferred = 120;
    const auto fits = [](const std::string& name) { return CharacterCount(name) <= Constants::NAME_LIMIT; };
    // This also covers an empty list; without it the loop below would never end.
    if (std::ranges::none_of(names, fits)) return "Name Default";

    // With 200 names the first draw is from 120 to 199, and redraws are from 0 to 199.
    int pick = Random::Int(Count(names) > kFirstPreferred ? kFirstPreferred : 0, Count(names));
    while (!fits(names[pick])) pick = Random::Int(0, Count(names));
    return names[pick];
}

}  // namespace qm
