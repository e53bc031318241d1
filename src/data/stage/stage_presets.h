#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace qm {

// A piece of a stage script, kept as written until a stage names it.
class ScriptFragment {
public:
    void Read(const Source& source);
    // `place` is where the fragment is named, and takes the blame for its faults.
    Source StandingAt(const Source& place) const { return place.Substitute(*json); }

private:
    std::shared_ptr<const Json> json;
};

// The formations and guns that stage scripts share.
class StagePresets : public Asset {
public:
    static constexpr char kPath[] = "LevelData/Presets";

    void Describe(Fields& fields) override;

    OrderedMap<std::string, ScriptFragment> formations;
    OrderedMap<std::string, ScriptFragment> guns;
};

}  // namespace qm
