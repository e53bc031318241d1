// What the advertising classes share.
#pragma once

namespace qm {

// The stored flag that switches off every ad but the rewarded video.
bool AreAdsRemoved();

// From a time stamp to now.
double SecondsSince(double timeStamp);

}  // namespace qm
