#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/picture.h"

namespace qm {

// Any reward: it can show itself, and grant itself. The kinds are in gifts.h.
class Giftable : public Asset {
public:
    virtual Picture Thumbnail() = 0;
    // The amount, as a cell shows it.
    virtual std::string Total() const = 0;
    virtual void Apply() = 0;
};

using Gifts = std::vector<Ref<Giftable>>;

}  // namespace qm
