#pragma once

#include "data/enums.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"

namespace qm {

// The scenery under a battle.
class LevelEnviroment : public Asset {
public:
    void Describe(Fields& fields) override;

    Picture background;  // The scroller's texture.
    Ref<Node> prefabBG;
    bool hasCloud = false;
};

using StageBackgroundData = OrderedMap<StageBackground, Ref<LevelEnviroment>>;

}  // namespace qm
