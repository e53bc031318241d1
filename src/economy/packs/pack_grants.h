// Handing out packs. The game takes no payments: a pack's button grants its contents.
#pragma once

#include "data/enums.h"

namespace qm {

// Whether a once-only pack is spent; for the VIP ticket, whether its period is running.
bool IsPackTaken(IAPPackName pack);

// Grants the pack through the reward popup, unless it is taken.
void GrantPack(IAPPackName pack);

// The first energy pack pays twice.
void BuyEnergyPack(int amount);

}  // namespace qm
