#pragma once

#include <filesystem>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/render_device.h"

namespace qm {

// Draws the game as it stands, at the screen's output size. These need no display.
Bitmap CaptureScreen();
void SaveScreenshot(const std::filesystem::path& png);
// The bytes of a PNG file.
std::string EncodeScreenshot();

// Draws the game as a window would, to nowhere, so that its textures are made and kept as in a window.
void DrawOffscreen();
std::vector<RenderDevice::Held> OffscreenTextures();

}  // namespace qm
