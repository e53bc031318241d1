// A developer's cheat: each press credits a large amount of one currency, as a reward would.
#pragma once

#include "data/enums.h"
#include "engine/scene/component.h"

namespace qm {

class MoneyCharge : public Component {
public:
    static constexpr int kAmount = 100'000;

    void Describe(Fields& fields) override;
    void Charge();

    GameCurrencyType type = GameCurrencyType::Gold;
};

}  // namespace qm
