#pragma once

#include <filesystem>
#include <string>

#include "engine/render/bitmap.h"

namespace qm {

// Draws the game as it stands, at the screen's output size. These need no display.
Bitmap CaptureScreen();
void SaveScreenshot(const std::filesystem::path& png);
// The bytes of a PNG file.
std::string EncodeScreenshot();

}  // namespace qm
