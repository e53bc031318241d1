#include "engine/render/screenshot.h"

#include <SDL.h>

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
};

}  // namespace

Bitmap CaptureScreen() {
    DrawList list;
    DrawFrame(list);
    return RunState<Offscreen>().device.Capture(list);
}

void SaveScreenshot(const std::filesystem::path& png) {
    CaptureScreen().SavePng(png);
}

}  // namespace qm
