#pragma once

#include "engine/assets/asset.h"

namespace qm {

// A named value on a graph.
struct Point {
    std::string name;
    int value = 0;
};

// The levels that one quality spans.
struct Quality {
    std::string name;
    int levelStart = 0;
    int levelMax = 0;

    void Describe(Fields& fields);
};

// A table of qualities.
class QualityLevel : public Asset {
public:
    void Describe(Fields& fields) override { fields.Add("listQuality", listQuality); }

    std::vector<Quality> listQuality;
};

}  // namespace qm
