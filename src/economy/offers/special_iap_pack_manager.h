#pragma once

#include "core/singleton.h"

namespace qm {

// Keeps the counters of the special packs' rules that nothing else writes, and brings repeating packs back
// once their loop has passed.
class SpecialIAPPackManager : public Singleton<SpecialIAPPackManager> {
public:
    // Which early plane the player still lacks, and whether they own any pet.
    void CheckNotHavePackage();
    // Stores the plane's index as the one still to get, or -1 once it is owned.
    void CheckPlaneStatus(int planeIndex);
    void checkPetBoughtStatus();
    // A repeating pack whose loop has passed since its first showing may show again.
    void ResetSpecialPackTime();
};

}  // namespace qm
