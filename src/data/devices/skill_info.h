#pragma once

#include <string>

namespace qm {

// What the catalogue and the hangar may ask of an equipment or tier skill's template.
class SkillInfo {
public:
    virtual ~SkillInfo() = default;

    virtual std::string Description(int /*level*/) const { return {}; }
    // The fraction that the skill adds to its plane's weight capacity.
    virtual float CapacityBonus(int /*level*/) const { return 0; }
};

}  // namespace qm
