#include "platform/window/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <memory>
#include <string_view>
#include <vector>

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

// The work areas of the displays, as the desktop leaves them beside its panels.
std::vector<DesktopRect> Displays() {
    std::vector<DesktopRect> displays;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(display, &area) == 0)
            displays.push_back({area.x, area.y, area.w, area.h});
    }
    return displays;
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

Window::Window(const char* title, const WindowPlacement& placement, const std::vector<Picture>& ahead) {
    const std::optional<DesktopRect> fitted =
        placement.windowed ? FitOnDisplays(*placement.windowed, Displays(), kMinWidth, kMinHeight)
                           : std::nullopt;
    const SDL_Point first = FirstSize();
    const DesktopRect place = fitted.value_or(DesktopRect{.width = first.x, .height = first.y});
    // Which of a sheet's textures the sheets begun ahead need depends on the size; a screen of high density
    // has more pixels than points, which are measured once the window is open.
    Screen::SetOutputSize(Vec2(place.width, place.height));
    // Hidden until it stands where it was left, so that it does not first show in the middle.
    device = std::make_unique<RenderDevice>(
        title, place.width, place.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN,
        true, ahead);
    SDL_Window* window = device->window();
    if (fitted) SDL_SetWindowPosition(window, place.x, place.y);
    SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    WearIcon(window);
    NoteWindowed();
    SDL_ShowWindow(window);
    if (fitted) {
        // A desktop that frames its windows takes the place asked before the window showed for the frame's, a
        // title bar above where it was left; asked again now that the frame is known, the place is the
        // window's own, so that it does not creep down a title bar at each start.
        SDL_PumpEvents();
        SDL_SetWindowPosition(window, place.x, place.y);
    }
    // Only once the desktop has seen it in its place, which it then goes back to when full screen ends.
    if (placement.fullScreen) ToggleFullScreen();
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

WindowPlacement Window::Placement() const {
    return {.windowed = windowed,
            .fullScreen = (SDL_GetWindowFlags(device->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0};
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
    // Full screen's keys are the window's own: the game sees no Enter in Alt+Enter.
    const bool enter = pressed.sym == SDLK_RETURN || pressed.sym == SDLK_KP_ENTER;
    if (pressed.sym == SDLK_F11 || (enter && (pressed.mod & KMOD_ALT) != 0)) {
        if (event.key.repeat == 0) ToggleFullScreen();
        return;
    }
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
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            MeasureOutput();
            NoteWindowed();
            break;
        case SDL_WINDOWEVENT_MOVED: NoteWindowed(); break;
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

void Window::ToggleFullScreen() {
    SDL_Window* window = device->window();
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The desktop's own size rather than a mode of the display's: nothing flickers, and the game letterboxes
    // itself in it as in any window.
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
    MeasureOutput();
}

void Window::NoteWindowed() {
    SDL_Window* window = device->window();
    if ((SDL_GetWindowFlags(window) &
         (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0)
        return;
    DesktopRect rect;
    SDL_GetWindowPosition(window, &rect.x, &rect.y);
    SDL_GetWindowSize(window, &rect.width, &rect.height);
    windowed = rect;
}

}  // namespace qm
