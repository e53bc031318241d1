#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/pixel_workers.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace qm {

class Texture;

// Turns draw lists into pixels, and keeps the textures they need within a memory budget. A texture goes when
// it has not been drawn for a while, and a scene's textures go as soon as another scene has arrived and not
// drawn them in its first frame; but what a scene has asked to preload stays as long as that scene does.
//
// The pixels of sheets are made by workers: a preload is asked for at once, and so is everything that a frame
// draws and does not have yet, so that they decode side by side. A frame waits only for the textures that it
// draws itself, and makes textures of the others as their pixels come. While a scene waits behind a loading
// screen, the sheets that it asked for in its first second the last time it came, or on its first visit those
// of the pictures that it names as shown first, are made ready, in place of the textures of the scene that is
// going. What the loading screen covers meanwhile is not drawn, so that the going scene's textures that it
// alone drew are let go before the coming scene's are made.
class RenderDevice {
public:
    // Opens a window of its own. The sheets of `ahead`, which the first scene draws at once, are begun first,
    // since the window takes a while to open; what that scene does not draw goes when it arrives. Raises, in
    // one line, if the machine cannot open the window.
    RenderDevice(const char* title, int width, int height, std::uint32_t windowFlags, bool vsync,
                 const std::vector<Picture>& ahead = {});
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Window* window() const { return sdlWindow.get(); }

    // Draws a frame, to be presented. A window does not draw the first frames of a loading screen whose sheets
    // the workers are still making, for a fifth of a second at the most: it goes on showing the last picture,
    // which the cover is about to hide, rather than have a frame wait for them.
    void Render(const DrawList& list);
    // Shows what Render drew; nothing while a frame is held back.
    void Present();
    // Draws to memory, at the screen's output size.
    Bitmap Capture(const DrawList& list);
    // For when the graphics driver has lost them.
    void ForgetTextures();

    // What the textures held now are, for measuring.
    struct Held {
        std::string label;
        int width = 0, height = 0;
        std::size_t bytes = 0;
    };
    std::vector<Held> HeldTextures() const;
    // What making textures has cost this thread since the last call, for measuring.
    struct Making {
        int textures = 0;
        double seconds = 0;  // waiting for pixels, rasterizing, and handing them to the driver
        std::vector<std::string> waitedFor;  // the sheets that a drawing lacked when it drew them
    };
    Making TakeMaking() { return std::exchange(making, {}); }

private:
    template <class T>
    using Handle = std::unique_ptr<T, void (*)(T*)>;

    struct Resident {
        std::weak_ptr<const Texture> source;
        Handle<SDL_Texture> texture{nullptr, nullptr};  // stays empty if it failed to load
        PixelWorkers::Ticket pixels;                    // while a worker makes them
        bool pending = true;                            // until the texture is made, or has failed
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
        bool preloaded = false;  // by the scene that is shown
        bool readied = false;    // for the scene that waits to be shown
    };

    // The entry of a texture, with its pixels asked for if it has none.
    Resident& Request(const std::shared_ptr<const Texture>& source, bool withinBudget = true);
    SDL_Texture* Fetch(const std::shared_ptr<const Texture>& source);
    void Draw(const DrawList& list, bool mayHoldBack);
    // Whether this frame is the first of a cover over the going scene and some of its sheets are not made yet.
    bool HoldsBackForCover(const DrawList& list, std::span<const DrawList::Batch> batches);
    void Make(Resident& resident);
    void MakeFinished();
    void Trim();
    void LeaveScene(std::span<const DrawList::Batch> drawn,
                    const std::vector<std::shared_ptr<const Texture>>& preloads);
    void ReadyFor(const std::string& coming, const DrawList& list);

    Handle<SDL_Window> sdlWindow;
    Handle<SDL_Renderer> renderer;
    // Before the residents, whose tickets go first.
    PixelWorkers workers;
    std::unordered_map<const Texture*, Resident> residents;
    std::uint64_t frame = 0;
    std::string scene, coming;
    std::uint64_t arrival = 0;  // the frame in which the scene that is shown arrived
    std::unordered_map<std::string, std::vector<std::weak_ptr<const Texture>>> firstSheets;  // by scene
    Making making;
    // The frame drawn last was held back, for so many frames in a row; the cover of the scene that is coming
    // has been shown.
    bool heldBack = false;
    int framesHeldBack = 0;
    bool coverShown = false;
};

}  // namespace qm
