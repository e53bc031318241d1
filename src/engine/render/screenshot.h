#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

namespace qm {

// Draws the game as it stands, at the screen's output size. These need no display.
Bitmap CaptureScreen();
void SaveScreenshot(const std::filesystem::path& png);

}  // namespace qm
