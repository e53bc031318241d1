// The numbers behind the balance graphs: one sample a second of the player's health and of the threat around
// the plane, recorded runs, their average, and a level's reviewed figures.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/records.h"
#include "engine/assets/asset.h"

namespace qm {

// One second of a run: "HP Player", "Damage Enemy" and "HP Consumable", in that order.
struct InfoPoint {
    static constexpr const char* kNames[] = {"HP Player", "Damage Enemy", "HP Consumable"};

    InfoPoint() = default;
    InfoPoint(int health, int threat, int consumed);

    int health() const { return points[0].value; }
    int threat() const { return points[1].value; }
    int consumed() const { return points[2].value; }

    std::vector<Point> points;
};

// One recorded run, a point a second.
struct DataGraph {
    std::vector<InfoPoint> listData;
};

// The sample of a second: the change of health is measured from the previous sample's health.
InfoPoint Sample(int health, int threat, int previousHealth);

// The runs averaged index by index. Every sum is divided by the number of runs, also where a run has ended;
// the averaging stops after the first index that some run lacks.
std::vector<InfoPoint> Average(const std::vector<DataGraph>& runs);

// A recorded run as stored in its file, and back. Empty when the text is no run.
std::string RunText(const DataGraph& run);
std::optional<DataGraph> ReadRun(std::string_view text);

// A level's reviewed figures, shipped with the game: the player's health and the threat of each second.
class ReviewGraphData : public Asset {
public:
    void Describe(Fields& fields) override;

    int HPPlayer = 0;
    std::vector<int> DamageEnemy;
};

// Whether a file of the recordings' folder holds a run of the stage: its name up to the first "_" is the
// stage's, as in "Campaign6_2.json".
bool IsRecordingOf(std::string_view file, std::string_view stage);

}  // namespace qm
