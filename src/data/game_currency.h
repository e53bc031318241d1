#pragma once

#include "data/enums.h"

namespace qm {

class Source;

// An amount of one currency. Content writes {"Gold": 500}, or {"type": "Gold", "value": 500}.
struct GameCurrency {
    GameCurrencyType type = GameCurrencyType::Gold;
    int value = 0;

    void Read(const Source& source);
    bool operator==(const GameCurrency&) const = default;
};

}  // namespace qm
