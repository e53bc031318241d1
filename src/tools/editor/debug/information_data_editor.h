// Content that the editor keeps for its sheets of the planes: each plane's pilot and its picture at each tier,
// the tier badges and colours, the first figures of a plane, and sets of tier skills. Nothing reads it yet; it
// is kept with the editor so that a sheet can be laid out from it.
#pragma once

#include <array>
#include <string>

#include "data/planes/player_plane.h"
#include "data/resources/resource_ref.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace qm {

inline constexpr int kInfoTiers = kMaxPlaneTier + 1;

// The first figures of a plane, as a sheet would show them.
struct InfoPlaneBasic {
    int attackPoint = 0;
    int healthPoint = 0;
    int capacityPoint = 0;
    int attackSpeed = 0;
    int bulletCount = 0;

    void Describe(Fields& fields);
};

struct InfoDataPlane {
    ResourceRef<Node> player;  // The plane's template.
    Picture thumbPilot;
    std::array<Picture, kInfoTiers> thumbPlaneArray;  // The plane at each tier.

    void Describe(Fields& fields);
};

// The skills of one set, one for each tier.
struct DataSkill {
    std::array<Skill, kInfoTiers> dataskillArray;

    void Describe(Fields& fields);
};

class InformationDataEditor : public Asset {
public:
    void Describe(Fields& fields) override;

    InfoPlaneBasic paramertetBasic;
    std::array<Picture, kInfoTiers> iconTierArray;
    std::array<InfoDataPlane, 7> playerInfoArray;
    std::array<Color, kInfoTiers> colorArray;
    std::array<DataSkill, 6> skillArray;
};

// Marks the texts of a chart; it does nothing by itself.
class ChartText : public Component {};

}  // namespace qm
