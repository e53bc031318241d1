#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/object.h"

namespace qm {

class Airplane;
class LaserBullet;

// The beams strung between the planes of one wave. Planes are numbered in the order in which they are sent.
class LaserLinks {
public:
    // Each text names two planes, as in "0,1". Anything else is ignored, and so is a pair named again.
    void Reset(std::span<const std::string> texts);
    // Lights the links between the newest plane and those that are still flying.
    void Light(std::span<const Ref<Airplane>> planes, Ref<LaserBullet> prefab);
    // Puts out the beams of a plane that has gone.
    void Cut(int plane);

private:
    struct Link {
        int earlier;
        int later;
        Ref<LaserBullet> beam;
        Ref<Airplane> carrier;
    };

    std::vector<Link> links;
};

}  // namespace qm
