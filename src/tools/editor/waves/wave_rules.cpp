/*
 * Reorders, merges, fills and retimes the waves of a difficulty without touching a screen. The
 * waves are shared pointers: SortedByTime and Merge return a new list that points at the same wave
 * objects, so what Merge writes into the surviving wave is seen by every holder of it. Retime
 * edits the wave it is given in place, while NextPlane only proposes a plane and leaves adding it
 * to the caller.
 */
#include "tools/editor/waves/wave_rules.h"

#include "data/stage/stage_path.h"
#include "engine/base/math.h"
#include "tools/editor/hub/test_scene.h"

namespace qm::WaveRules {

Waves SortedByTime(Waves waves) {
    std::ranges::stable_sort(waves, {}, [](const std::shared_ptr<StageWave>& wave) { return wave->time; });
    return waves;
}

Waves Merge(const Waves& waves, const std::vector<int>& selected) {
    std::vector<int> chosen;
    // Indices outside the list and repeated ones are dropped here, so the lookups below need no
    // checks and no wave's planes are taken twice.
    for (const int index : selected) {
        if (index >= 0 && index < Count(waves) && std::ranges::find(chosen, index) == chosen.end())
            chosen.push_back(index);
    }
    if (chosen.empty()) return waves;
    std::ranges::sort(chosen);
    const int target = chosen.front();
    std::vector<int> byTime = chosen;
    // Two orders are needed: list order picks the wave that survives, time order decides how the
    // planes are laid out.
    std::ranges::stable_sort(byTime, {}, [&](int index) { return waves[index]->time; });

    const float earliest = waves[byTime.front()]->time;
    std::vector<StageEnemy> planes;
    for (const int index : byTime) {
        for (StageEnemy plane : waves[index]->planes) {
            // With waves at 10 and 12.5, a plane at 1 in the second gets 1 + 2.5 = 3.5. The loop
            // variable is a copy, so the source wave's plane keeps its time.
            plane.time += waves[index]->time - earliest;
            planes.push_back(plane);
        }
    }
    // Written only after the gathering, since the target is itself one of the waves read.
    waves[target]->planes = planes;

    Waves merged;
    for (int i = 0; i < Count(waves); ++i) {
        if (i == target || std::ranges::find(chosen, i) == chosen.end()) merged.push_back(waves[i]);
    }
    return merged;
}

std::shared_ptr<StageWave> EmptyWave() {
    return std::make_shared<StageWave>();
}

std::optional<StageEnemy> NextPlane(const TestScene& hub, const StageDiff& diff, const StageWave& wave,
                                    bool mapObject) {
    const auto ofKind = [&](int id) {
        const AirplaneType kind = hub.KindOf(id);
        return mapObject ? kind == AirplaneType::ObjectMap : kind == AirplaneType::Enemy || kind == AirplaneType::Boss;
    };
    const int first = mapObject ? hub.FirstEnemyOfKind({AirplaneType::ObjectMap})
                                : hub.FirstEnemyOfKind({AirplaneType::Enemy, AirplaneType::Boss});
    if (first < 0) return std::nullopt;
    // Searched from the back to find the latest plane of the kind. The ID is checked against the
    // cached enemies before its kind is looked up.
    for (auto plane = wave.planes.items().rbegin(); plane != wave.planes.items().rend(); ++plane) {
        if (plane->ID < Count(hub.cachedEnemies()) && ofKind(plane->ID)) return plane->DeepClone();
    }
    StageEnemy added;
    added.ID = first;
    // A map object needs a path as much as a plane does: it is carried along the first.
    added.path = hub.Paths.at(0)->node->name;
    if (mapObject) {
        added.SetIndex = -1;
        added.bulletSpawnerDatas = SharedList<std::shared_ptr<BulletSpawnerData>>();
    } else {
        // Index 0 needs a stat set with at least one value; otherwise -1 marks that there is none.
        added.SetIndex = diff.StatSets.contains(first) && !diff.StatSets.at(first)->Values.empty() ? 0 : -1;
        added.coin = 1;
    }
    return added;
}

void Retime(StageWave& wave, const std::vector<int>& selected, float start, float step) {
    int k = 0;
    // The step counts places in the selection, not plane indices: start 2 and step 0.5 give planes
    // 1, 4 and 5 the times 2, 2.5 and 3.
    for (const int index : selected) wave.planes.at(index).time = start + step * static_cast<float>(k++);
}

}  // namespace qm::WaveRules
