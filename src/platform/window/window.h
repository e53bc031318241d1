#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"
#include "platform/window/placement.h"

union SDL_Event;

namespace qm {

class Engine;

// The game's window: resizable, letterboxed and drawn at its full resolution, and put in full screen and back
// by F11 or Alt+Enter. Its first size suits Screen::shape(). It must end before the engine does.
class Window {
public:
    // Raises an Error with a one-line explanation when there is no display or nothing to draw with. It opens
    // as `placement` says, within the displays of today, or at its first size when that says nothing. The
    // sheets of `ahead`, which the first scene shows, are begun while the window opens.
    explicit Window(const char* title, const WindowPlacement& placement = {},
                    const std::vector<Picture>& ahead = {});
    ~Window();

    // Hands the player's input to the next frame. Losing focus, or never being given it, pauses the engine;
    // closing asks it to quit.
    // True when the window has changed and needs drawing even if the game has not.
    bool PollEvents(Engine& engine);
    // Draws the game as it stands.
    void Draw();
    // Shows what was drawn. It waits for the display's refresh where it can; the caller keeps time
    // regardless.
    void Present();
    // What the drawings since the last call spent on making textures, for measuring.
    RenderDevice::Making TakeMaking();
    // Nothing of it can be seen, so drawing may be left out.
    bool IsMinimized() const;
    // How it stands, for the next start to open the same way.
    WindowPlacement Placement() const;

    // Tells a player who started the game from the desktop, with no terminal to read, why it cannot go on:
    // in a box of its own, which waits to be closed. Without a display, or under a terminal, it does nothing.
    static void TellWhyNot(const char* title, const std::string& why);

private:
    // Keeps SDL's video running for as long as the device needs it.
    struct Video {
        Video();
        ~Video();
    };

    void HandlePointer(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event, Engine& engine);
    void LoseFocus(Engine& engine);
    void MeasureOutput();
    void ToggleFullScreen();
    // Notes the size and place, unless it is full screen, maximized or minimized.
    void NoteWindowed();

    Video video;
    std::unique_ptr<RenderDevice> device;
    DrawList list;
    Vec2 pixelsPerPoint{1, 1};  // above 1 on a high-density display
    uint64_t openedAt = 0;      // in SDL's milliseconds
    bool focusSettled = false;  // whether the desktop has given the focus, or taken it, or had time to
    std::optional<DesktopRect> windowed;
};

}  // namespace qm
