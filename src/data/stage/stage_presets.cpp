/*
 * Loads the shared script fragments as raw JSON, checking of a fragment just that it is an object.
 */
#include "data/stage/stage_presets.h"

#include <nlohmann/json.hpp>

namespace qm {

QM_REGISTER(StagePresets);

void ScriptFragment::Read(const Source& source) {
    if (!source.IsObject()) source.Reject("expected an object");
    // Copies of a fragment share this one constant JSON value.
    json = std::make_shared<const Json>(source.json());
}

void StagePresets::Describe(Fields& fields) {
    fields.Add("formations", formations);
    fields.Add("guns", guns);
}

}  // namespace qm
