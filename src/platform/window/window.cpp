#include "platform/window/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <memory>
#include <string_view>

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_device.h"
#include "engine/render/render_queue.h"
#include "engine/render/screen.h"

namespace qm {
namespace {

constexpr float kShareOfDisplayHeight = 0.9f;
constexpr int kFallbackHeight = 960;
constexpr int kMinWidth = 180, kMinHeight = 320;
// How long the desktop has, once the window is open, to give it the focus.
constexpr Uint64 kFocusGraceMs = 1000;

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool repeats;
};
constexpr KeyBinding kKeys[] = {
    {SDLK_ESCAPE, Key::Back, false},        {SDLK_AC_BACK, Key::Back, false},
    {SDLK_RETURN, Key::Enter, false},       {SDLK_KP_ENTER, Key::Enter, false},
    {SDLK_BACKSPACE, Key::Backspace, true}, {SDLK_DELETE, Key::Delete, true},
    {SDLK_LEFT, Key::Left, true},           {SDLK_RIGHT, Key::Right, true},
    {SDLK_HOME, Key::Home, false},          {SDLK_END, Key::End, false},
};

// The shape's proportions, as large as fits in most of the work area's height and in all of its width.
SDL_Point FirstSize() {
    SDL_Rect display{};
    const bool known = SDL_GetDisplayUsableBounds(0, &display) == 0 && display.w > 0 && display.h > 0;
    const float narrowest =
        Screen::shape() == Screen::Shape::Wide ? Screen::kNarrowestWide : Screen::kReferenceSize.x;
    const int across = ToInt(narrowest / Screen::kReferenceSize.y * 16);
    int sixteenths = (known ? ToInt(display.h * kShareOfDisplayHeight) : kFallbackHeight) / 16;
    if (known) sixteenths = std::min(sixteenths, display.w / across);
    return {sixteenths * across, sixteenths * 16};
}

// The program's icon, as the desktop's menu shows it. A build without it leaves the desktop's own.
void WearIcon(SDL_Window* window) {
    const std::filesystem::path file = Engine::AssetsDir() / "desktop/quillmere.png";
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(file.c_str()),
                                                                        SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

}  // namespace

Window::Video::Video() {
    // Mouse and touch are both read as fingers, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // Without a display SDL falls back on drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || (driver != "offscreen" && driver != "dummy"))
            return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Fail("There is no display to open a window on: start the game from a desktop (X11 or Wayland).");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const char* title, const std::vector<Picture>& ahead) {
    const SDL_Point size = FirstSize();
    // Which of a sheet's textures the sheets begun ahead need depends on the size; a screen of high density
    // has more pixels than points, which are measured once the window is open.
    Screen::SetOutputSize(Vec2(size.x, size.y));
    device = std::make_unique<RenderDevice>(title, size.x, size.y,
                                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, true, ahead);
    SDL_SetWindowMinimumSize(device->window(), kMinWidth, kMinHeight);
    WearIcon(device->window());
    MeasureOutput();
    openedAt = SDL_GetTicks64();
}

Window::~Window() = default;

bool Window::PollEvents(Engine& engine) {
    bool changed = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        changed |= event.type == SDL_WINDOWEVENT;
        switch (event.type) {
            case SDL_QUIT: Engine::RequestQuit(); break;
            case SDL_WINDOWEVENT: HandleWindow(event, engine); break;
            case SDL_KEYDOWN: HandleKey(event); break;
            case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
            case SDL_RENDER_DEVICE_RESET: device->ForgetTextures(); break;
            default: HandlePointer(event); break;
        }
    }
    // A desktop that opens the window behind another one never says that it lacks the focus, so a window
    // still without it once the desktop has had time to give it pauses as though it had lost it.
    if (!focusSettled && SDL_GetTicks64() - openedAt >= kFocusGraceMs) {
        focusSettled = true;
        if ((SDL_GetWindowFlags(device->window()) & SDL_WINDOW_INPUT_FOCUS) == 0) LoseFocus(engine);
    }
    return changed;
}

void Window::Draw() {
    DrawFrame(list);
    device->Render(list);
}

void Window::Present() {
    device->Present();
}

RenderDevice::Making Window::TakeMaking() {
    return device->TakeMaking();
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(device->window()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::HandlePointer(const SDL_Event& event) {
    const auto mouse = [&](int x, int y) { return Screen::FromPixels(Vec2(x, y) * pixelsPerPoint); };
    const auto finger = [&] {
        return Screen::FromPixels(Vec2(event.tfinger.x, event.tfinger.y) * Screen::outputSize());
    };
    const auto fingerId = [&] { return static_cast<int>(event.tfinger.fingerId & kIntMax); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            (event.type == SDL_MOUSEBUTTONDOWN ? Input::QueueTouchDown : Input::QueueTouchUp)(
                Input::kMouseId, mouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            Input::QueueTouchMove(Input::kMouseId, mouse(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::QueueWheel(mouse(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN: Input::QueueTouchDown(fingerId(), finger()); break;
        case SDL_FINGERMOTION: Input::QueueTouchMove(fingerId(), finger()); break;
        case SDL_FINGERUP: Input::QueueTouchUp(fingerId(), finger()); break;
        default: break;
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& pressed = event.key.keysym;
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) != 0) {
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard && *clipboard != '\0') Input::QueueText(clipboard.get());
    }
    for (const KeyBinding& binding : kKeys) {
        if (binding.code == pressed.sym && (binding.repeats || event.key.repeat == 0))
            Input::QueueKey(binding.key);
    }
}

void Window::HandleWindow(const SDL_Event& event, Engine& engine) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureOutput(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focusSettled = true;
            engine.SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focusSettled = true;
            LoseFocus(engine);
            break;
        default: break;
    }
}

void Window::TellWhyNot(const char* title, const std::string& why) {
    if (isatty(STDERR_FILENO)) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, why.c_str(), nullptr);
}

void Window::LoseFocus(Engine& engine) {
    Input::QueueCancelTouches();
    engine.SetPaused(true);
}

void Window::MeasureOutput() {
    SDL_Point points{}, pixels{};
    SDL_GetWindowSize(device->window(), &points.x, &points.y);
    SDL_GetWindowSizeInPixels(device->window(), &pixels.x, &pixels.y);
    Screen::SetOutputSize(Vec2(pixels.x, pixels.y));
    pixelsPerPoint = Screen::outputSize() / Vec2(std::max(points.x, 1), std::max(points.y, 1));
}

}  // namespace qm
