#pragma once

#include <vector>

#include "data/rewards/pre_item.h"

namespace qm {

// The pre-battle items that are switched on in the level panel. Nothing is stored, so nothing reaches a
// battle, until they are paid for.
class PreItemChoice {
public:
    // What the last battle was given ends with it.
    static void ClearApplied();
    static int Owned(PreItemType type);
    // Whether the player holds the kind by the piece and buys what is missing; the others are free switches.
    static bool IsCounted(PreItemType type);

    void Toggle(Ref<PreItem> item);
    bool IsOn(PreItemType type) const;
    // The gold for the items that the player does not own.
    int price() const;
    // Gives the items to the coming battle, and uses up those that were owned. The caller takes the gold.
    void Apply() const;

private:
    std::vector<Ref<PreItem>> chosen;
};

}  // namespace qm
