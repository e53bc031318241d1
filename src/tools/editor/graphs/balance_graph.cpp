/*
 * Turns health and threat readings into points, averages recorded runs and moves a run to and from
 * JSON text. A point is three values told apart by their position, health, threat and change of
 * health, and Sample, RunText and ReadRun all keep that order.
 */
#include "tools/editor/graphs/balance_graph.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/assets/fields.h"
#include "engine/base/json.h"

namespace qm {

InfoPoint::InfoPoint(int health, int threat, int consumed)
    : points{{kNames[0], health}, {kNames[1], threat}, {kNames[2], consumed}} {}

InfoPoint Sample(int health, int threat, int previousHealth) {
    // A loss comes out negative: 80 after 100 gives -20.
    return {health, threat, health - previousHealth};
}

std::vector<InfoPoint> Average(const std::vector<DataGraph>& runs) {
    std::vector<InfoPoint> averaged;
    if (runs.empty()) return averaged;
    const int count = static_cast<int>(runs.size());
    for (size_t i = 0;; ++i) {
        // Recorded values are whatever the files hold: their sums may pass the range of an int.
        std::int64_t health = 0, threat = 0, consumed = 0;
        int present = 0;
        for (const DataGraph& run : runs) {
            if (i >= run.listData.size()) continue;
            health += run.listData[i].health();
            threat += run.listData[i].threat();
            consumed += run.listData[i].consumed();
            ++present;
        }
        // An index that no run reaches has nothing to show.
        if (present == 0) break;
        // With two runs of 4 and 2 points, index 2 is still divided by both: a lone health of 100
        // becomes 50, and index 3 is left out. The division drops fractions, and the result fits
        // an int, since at most count ints were summed.
        averaged.emplace_back(static_cast<int>(health / count), static_cast<int>(threat / count),
                              static_cast<int>(consumed / count));
        if (present < count) break;
    }
    return averaged;
}

std::string RunText(const DataGraph& run) {
    Json list = Json::array();
    for (const InfoPoint& point : run.listData) {
        Json points = Json::array();
        for (const Point& value : point.points) points.push_back({{"name", value.name}, {"value", value.value}});
        list.push_back({{"points", points}});
    }
    return DumpJson({{"listData", list}});
}

// One entry of the wrong shape rejects the whole run, while an empty listData gives a run without
// points. The names are not compared; the values count by position.
std::optional<DataGraph> ReadRun(std::string_view text) {
    const std::optional<Json> json = TryParseJson(text);
    if (!json || !json->is_object() || !json->contains("listData") || !(*json)["listData"].is_array()) {
        return std::nullopt;
    }
    DataGraph run;
    for (const Json& entry : (*json)["listData"]) {
        if (!entry.is_object() || !entry.contains("points") || !entry["points"].is_array() ||
            entry["points"].size() != 3) {
            return std::nullopt;
        }
        int values[3];
        for (size_t k = 0; k < 3; ++k) {
            const Json& value = entry["points"][k];
            if (!value.is_object() || !value.contains("value") || !value["value"].is_number_integer()) {
                return std::nullopt;
            }
            values[k] = value["value"].get<int>();
        }
        run.listData.emplace_back(values[0], values[1], values[2]);
    }
    return run;
}

void ReviewGraphData::Describe(Fields& fields) {
    fields.Add("HPPlayer", HPPlayer);
    fields.Add("DamageEnemy", DamageEnemy);
}

QM_REGISTER(ReviewGraphData);

bool IsRecordingOf(std::string_view file, std::string_view stage) {
    // Without a "_" find gives npos and the whole name is compared. The prefix must match in full:
    // "Campaign61_2.json" is no run of "Campaign6".
    return file.substr(0, file.find('_')) == stage;
}

}  // namespace qm
