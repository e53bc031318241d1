#include "engine/render/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/base/error.h"
#include "engine/base/run_state.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"
#include "engine/render/render_queue.h"

namespace qm {
namespace {

struct OffscreenVideo {
    OffscreenVideo() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot draw off screen: {}", SDL_GetError());
    }
    ~OffscreenVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

struct Offscreen {
    OffscreenVideo video;
    RenderDevice device{"", 1, 1, SDL_WINDOW_HIDDEN, false};
    // A window's present waits for the driver to finish the frame, to show it. With nowhere to show it the
    // present returns at once, and the driver goes on holding what it was handed for the frames that it has
    // not finished, some 50 MB more over a battle than the window's drawing; so each frame is waited for
    // here.
    void (*finish)() = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
};

}  // namespace

Bitmap CaptureScreen() {
    DrawList list;
    DrawFrame(list);
    return RunState<Offscreen>().device.Capture(list);
}

void DrawOffscreen() {
    DrawList& list = RunState<DrawList>();
    DrawFrame(list);
    Offscreen& offscreen = RunState<Offscreen>();
    offscreen.device.Render(list);
    offscreen.device.Present();
    if (offscreen.finish) offscreen.finish();
    // Nothing reads what the drawing cost here; kept, the names of the textures that it waited for would
    // grow by some hundreds a battle, one for each text made.
    offscreen.device.TakeMaking();
}

std::vector<RenderDevice::Held> OffscreenTextures() {
    return RunState<Offscreen>().device.HeldTextures();
}

void SaveScreenshot(const std::filesystem::path& png) {
    CaptureScreen().SavePng(png);
}

std::string EncodeScreenshot() {
    Bitmap shot = CaptureScreen();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(shot.pixels.data(), shot.width, shot.height, 32, shot.width * 4,
                                           SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    // Twice the raw pixels: more than the worst compression needs.
    std::string png(shot.pixels.size() * 8 + 1024, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        Fail("Cannot encode the screen: {}", SDL_GetError());
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

}  // namespace qm
