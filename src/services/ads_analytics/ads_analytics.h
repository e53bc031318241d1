#pragma once

namespace qm {

// Sets analytics listening to the saved state and the application, and starts counting returns to the game.
// Call it once in a run, before the first scene. The outside services themselves are SDKInitializer's to
// start.
void ConnectAdsAndAnalytics();

}  // namespace qm
