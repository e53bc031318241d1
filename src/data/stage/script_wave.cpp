/*
 * Reads a wave in layers and flattens it into a StageWave. Change lays the wave's members over the
 * shared group and the present groups, replaces those groups if the source lists new ones, and
 * checks the result; Read does the same from a given start time. Expand gathers the groups and
 * their mirrors in a Roster, which sorts the enemies by time and renumbers the beams to match.
 */
#include "data/stage/script_wave.h"

#include <algorithm>
#include <numeric>

namespace qm::script {
namespace {

constexpr int kMaxGroupSize = 200;

// Collects a wave's enemies, and the beams between them.
class Roster {
public:
    void Add(const std::vector<StageEnemy>& group, Link link) {
        const int first = Count(planes);
        planes.insert(planes.end(), group.begin(), group.end());
        const int last = Count(planes) - 1;
        if (link == Link::None) return;
        for (int index = first; index < last; ++index) beams.emplace_back(index, index + 1);
        // Two enemies already have their one beam, so closing the loop takes at least three.
        if (link == Link::Loop && last - first >= 2) beams.emplace_back(last, first);
    }

    // The spawner numbers the ends of beams in the order of release, so that is the order of the list.
    void WriteTo(StageWave& wave) const {
        std::vector<int> order(planes.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, [&](int index) { return planes[index].time; });

        // Times 2, 0, 1 give the order 1, 2, 0 and the positions 2, 0, 1, so a beam from 0 to 1 is
        // written as "2,0".
        std::vector<int> position(planes.size());
        for (const int index : order) {
            position[index] = Count(wave.planes);
            wave.planes.push_back(planes[index]);
        }
        for (const auto& [from, to] : beams)
            wave.lasers.push_back(fmt::format("{},{}", position[from], position[to]));
    }

private:
    std::vector<StageEnemy> planes;
    std::vector<std::pair<int, int>> beams;
};

}  // namespace

void Wave::DescribeOwn(Fields& fields) {
    fields.Add("name", name);
    fields.Add("time", time);
    fields.Add("warn", warn);
    fields.Add("stopMap", stopMap);
    fields.Add("checkKillAll", checkKillAll);
}

void Wave::Read(const Source& source, float previousTime) {
    if (source.Has("time") == source.Has("after")) source.Reject("a wave has either \"time\" or \"after\"");
    // The start for "after": 10 and an "after" of 3 give 13. A "time" overwrites it.
    time = previousTime;
    Change(source);
}

void Wave::Change(const Source& source) {
    const auto overlay = [&](Group& group) {
        group.TakeFormation(source);
        const auto describe = [&](Fields& fields) {
            DescribeOwn(fields);
            group.Describe(fields);
        };
        source.IntoFields(describe, {"formation", "groups", "after"});
    };
    overlay(shared);
    for (Group& group : groups) overlay(group);
    // Kept out of the overlay, which runs once for `shared` and again for each group and would add
    // the pause every time. In a later Change it counts from the wave's own time.
    if (source.Has("after")) time += source.Member("after").As<float>();

    if (source.Has("groups")) {
        const Source list = source.Member("groups");
        // The old groups are dropped, and the new ones start from `shared`, which must have its
        // overlay by now.
        groups.assign(list.ListSize(), shared);
        for (size_t index = 0; index < groups.size(); ++index) groups[index].Read(list.Item(index));
    }

    if (groups.empty()) source.Reject("a wave needs a group");
    for (const Group& group : groups) {
        if (group.enemy.empty() || group.path.empty()) source.Reject("every group needs an enemy and a path");
        // Expand sizes a vector by this number, and a negative one would turn into a huge size.
        if (group.Size() < 1 || group.Size() > kMaxGroupSize) {
            source.Reject(fmt::format("a group has 1 to {} enemies", kMaxGroupSize));
        }
    }
}

std::shared_ptr<StageWave> Wave::Expand(SerializableDictionaryIntEnemyStatSets& statSets) const {
    Roster roster;
    for (const Group& group : groups) {
        roster.Add(group.Expand(statSets), group.link);
        // Added as a group of its own, so no beam joins the two halves.
        if (group.mirror) roster.Add(group.ExpandMirrored(statSets), group.link);
    }

    auto wave = std::make_shared<StageWave>();
    roster.WriteTo(*wave);
    wave->time = time;
    wave->warn = warn;
    wave->stopMap = stopMap;
    wave->checkKillAll = checkKillAll;
    return wave;
}

}  // namespace qm::script
