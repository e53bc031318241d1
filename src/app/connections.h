#pragma once

namespace qm {

// Lower layers reach upward through signals and small interfaces. This connects them, once in a run,
// before the first scene loads.
void ConnectLayers();

}  // namespace qm
