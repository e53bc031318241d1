#pragma once

#include <string>

#include "data/game_currency.h"
#include "engine/assets/asset.h"

namespace qm {

// A boost that is bought for one battle.
class PreItem : public Asset {
public:
    void Describe(Fields& fields) override;
    std::string Description() const;

    PreItemType type = PreItemType::Damange;
    int value = 0;  // Percent.
    GameCurrency price;
};

}  // namespace qm
