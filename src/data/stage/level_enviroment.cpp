/*
 * Registers the scenery asset and ties its picture, prefab and cloud flag to field names.
 */
#include "data/stage/level_enviroment.h"

#include "engine/scene/node.h"

namespace qm {

QM_REGISTER(LevelEnviroment);

void LevelEnviroment::Describe(Fields& fields) {
    fields.Add("background", background);
    fields.Add("prefabBG", prefabBG);
    fields.Add("hasCloud", hasCloud);
}

}  // namespace qm
