#pragma once

namespace qm {

// Smooth gradient noise in 0..1: the same for the same point on every run, and 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

}  // namespace qm
