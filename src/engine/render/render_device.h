#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace qm {

class DrawList;
class Texture;

// Turns draw lists into pixels, and keeps the textures they need within a memory budget. A texture goes when
// it has not been drawn for a while, and a scene's textures go as soon as another scene has arrived and not
// drawn them in its first frame; but what a scene has asked to preload stays as long as that scene does.
class RenderDevice {
public:
    // Opens a window of its own. Raises, in one line, if the machine cannot.
    RenderDevice(const char* title, int width, int height, std::uint32_t windowFlags, bool vsync);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Window* window() const { return sdlWindow.get(); }

    void Render(const DrawList& list);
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

private:
    template <class T>
    using Handle = std::unique_ptr<T, void (*)(T*)>;

    struct Resident {
        std::weak_ptr<const Texture> source;
        Handle<SDL_Texture> texture{nullptr, nullptr};  // stays empty if it failed to load
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
        bool preloaded = false;  // by the scene that is shown
    };

    SDL_Texture* Fetch(const std::shared_ptr<const Texture>& source);
    void Trim();
    void LeaveScene(const DrawList& list);

    Handle<SDL_Window> sdlWindow;
    Handle<SDL_Renderer> renderer;
    std::unordered_map<const Texture*, Resident> residents;
    std::uint64_t frame = 0;
    std::string scene;
    std::vector<std::shared_ptr<const Texture>> preloads;  // that wait to be made
};

}  // namespace qm
