#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/stage/script_group.h"

namespace qm::script {

// One wave of a stage script: a group of enemies, or several, with a time and flags.
class Wave {
public:
    // Reads a new wave, whose "after" counts from `previousTime`.
    void Read(const Source& source, float previousTime);
    // Lays a harder difficulty's changes over the wave and each of its groups.
    void Change(const Source& source);

    std::shared_ptr<StageWave> Expand(SerializableDictionaryIntEnemyStatSets& statSets) const;

    std::string name;
    float time = 0;
    std::vector<Group> groups{Group()};

private:
    void DescribeOwn(Fields& fields);

    bool warn = false;
    bool stopMap = false;
    bool checkKillAll = false;
    Group shared;  // What the wave says for all of its groups.
};

}  // namespace qm::script
