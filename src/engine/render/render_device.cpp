#include "engine/render/render_device.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <unordered_set>

#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/first_pictures.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace qm {
namespace {

constexpr std::size_t kTextureBudget = 128 << 20;
// Long enough that a popup opened again soon, or an enemy that comes back, does not wait for its pictures.
constexpr std::uint64_t kIdleFrames = 10 * Time::kFramesPerSecond;
// Texts come and go all the time in small textures; sheets seldom, and large.
constexpr std::size_t kTrimAfter = 1 << 20;
constexpr int kMapApartFrom = 1 << 20;
// What the sheets that the workers make side by side may take, about one large sheet: a scene's first second,
// when its sheets come while the driver still holds the last scene's, is the peak of the window's memory.
constexpr std::size_t kBytesInMaking = 12 << 20;

// A scene's first second: what it asks for then, it is likely to ask for again when it comes back.
constexpr std::uint64_t kFirstFrames = Time::kFramesPerSecond;
// How long the last picture may stand in for a loading screen whose sheets are still being made.
constexpr int kMostFramesHeldBack = Time::kFramesPerSecond / 5;

// Workers beside the main thread, which makes what it has to wait for itself. The graphics driver draws on
// threads of its own too.
int PixelThreads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 1, 2);
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The renderer draws with its fixed pipeline (see the constructor), whose texturing it switches off each time it
// makes a texture, while believing it still on: the textured batches after that would be drawn without their
// textures. So the batches queued so far are drawn first, with the state that they were queued with; once the
// texture is made, a colour-only triangle of no area, which draws nothing, has the renderer switch texturing off
// itself, and on again for the next textured batch.
class TexturingKept {
public:
    explicit TexturingKept(SDL_Renderer* renderer) : renderer(renderer) { SDL_RenderFlush(renderer); }
    ~TexturingKept() {
        const SDL_Vertex none[3] = {};
        SDL_RenderGeometry(renderer, nullptr, none, 3, nullptr, 0);
    }
    TexturingKept(const TexturingKept&) = delete;
    TexturingKept& operator=(const TexturingKept&) = delete;

private:
    SDL_Renderer* renderer;
};

SDL_Rect ToPixels(Rect clip) {
    const Vec2 topLeft = glm::round(Screen::ToPixels({clip.min.x, clip.max.y}));
    const Vec2 size = glm::round(Screen::ToPixels({clip.max.x, clip.min.y})) - topLeft;
    return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(size.x),
            static_cast<int>(size.y)};
}

}  // namespace

RenderDevice::RenderDevice(const char* title, int width, int height, std::uint32_t windowFlags, bool vsync,
                           const std::vector<Picture>& ahead)
    : sdlWindow(nullptr, SDL_DestroyWindow),
      renderer(nullptr, SDL_DestroyRenderer),
      workers(PixelThreads(), kBytesInMaking) {
    // Sheets, their copies and their textures come and go in blocks of a megabyte and more. The allocator
    // would take such blocks from its heap once one had been freed, and keep what they leave there; mapped
    // apart, each goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, kMapApartFrom);
    // The image library sets its decoders up at their first use, which two workers must not race to; after
    // that, each image decodes with state of its own.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Nothing is held yet, so these are made side by side, outside the budget.
    {
        const PixelWorkers::Gathering gathering(workers);
        for (const Picture& picture : ahead) {
            for (const auto& texture : picture.Textures()) Request(texture, false);
        }
    }
    // The renderer draws in order, with neither depth nor stencil tests, so the window needs no buffer for them:
    // the driver would keep one the size of the window, some 10 MB in a window of 1314 x 2336.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    sdlWindow.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     windowFlags | SDL_WINDOW_OPENGL));
    if (!sdlWindow) Fail("Cannot open a window: {}", SDL_GetError());
    // The renderer's own shaders draw what its fixed pipeline draws (a texel times the vertex's colour), but it
    // compiles all of them as it starts, those for the video formats that the game never draws with too, and
    // the driver keeps every program that it compiled: some 10 MB, held for the whole run. A setting of the
    // environment still wins.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer.reset(SDL_CreateRenderer(window(), -1, flags));
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) {
        Fail("Cannot draw without OpenGL (Mesa's software driver will do): {}", SDL_GetError());
    }
}

RenderDevice::~RenderDevice() = default;

void RenderDevice::Present() {
    if (!heldBack) SDL_RenderPresent(renderer.get());
}

Bitmap RenderDevice::Capture(const DrawList& list) {
    Bitmap image(static_cast<int>(Screen::outputSize().x), static_cast<int>(Screen::outputSize().y));
    Handle<SDL_Texture> target(nullptr, SDL_DestroyTexture);
    {
        const TexturingKept kept(renderer.get());
        target.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       image.width, image.height));
    }
    if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0) {
        Fail("Cannot draw off screen: {}", SDL_GetError());
    }
    Draw(list, false);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                             image.width * 4) != 0) {
        Fail("Cannot read the picture back: {}", SDL_GetError());
    }
    return image;  // destroying the target points the renderer at its window again
}

void RenderDevice::ForgetTextures() {
    residents.clear();
}

std::vector<RenderDevice::Held> RenderDevice::HeldTextures() const {
    std::vector<Held> held;
    for (const auto& [texture, resident] : residents) {
        if (!resident.texture) continue;
        if (const std::shared_ptr<const Texture> source = resident.source.lock())
            held.push_back({source->Label(), source->width(), source->height(), resident.bytes});
    }
    return held;
}

void RenderDevice::Render(const DrawList& list) {
    Draw(list, true);
}

void RenderDevice::Draw(const DrawList& list, bool mayHoldBack) {
    ++frame;
    const std::vector<std::shared_ptr<const Texture>> preloads = TakePreloads();
    // While a scene waits to be shown, the one that goes is hidden behind the loading screen: what lies under
    // that is neither drawn nor kept, so that its textures go before the coming scene's are made.
    const auto drawn = [&] {
        return list.batches().subspan(Scenes::Coming().empty() ? 0 : list.coveredBatches());
    };
    if (Scenes::ActiveName() != scene) {
        scene = Scenes::ActiveName();
        arrival = frame;
        firstSheets[scene].clear();
        LeaveScene(drawn(), preloads);
    }
    if (Scenes::Coming() != coming) {
        coming = Scenes::Coming();
        coverShown = false;
        framesHeldBack = 0;
        if (!coming.empty()) ReadyFor(coming, list);
        // A scene loaded again in its own place arrives unseen: what was readied for it is kept as any other.
        for (auto& [texture, resident] : residents) resident.readied &= !coming.empty();
    }
    const std::span<const DrawList::Batch> batches = drawn();
    // Everything that this frame draws and lacks is asked for before any of it is waited for, and before the
    // preloads, which may come later.
    const auto clipOf = [](const DrawList::Batch& batch) { return ToPixels(batch.clip); };
    {
        const PixelWorkers::Gathering gathering(workers);
        for (const DrawList::Batch& batch : batches) {
            const SDL_Rect clip = clipOf(batch);
            if (batch.texture && !SDL_RectEmpty(&clip)) Request(batch.texture);
        }
        for (const auto& texture : preloads) Request(texture).preloaded = true;
    }
    // The going scene's textures that the loading screen has come to cover since it was asked for, but for the
    // sheets of its sprites: the player's plane, say, comes again in the next scene, and had to be made again in
    // its first drawing.
    if (!coming.empty()) {
        std::size_t dropped = 0;
        for (const DrawList::Batch& batch : list.batches().first(list.batches().size() - batches.size())) {
            const auto covered = residents.find(batch.texture.get());
            if (covered == residents.end() || covered->second.lastUsed == frame || covered->second.readied ||
                batch.texture->ForSprites())
                continue;
            dropped += covered->second.bytes;
            residents.erase(covered);
        }
        if (dropped >= kTrimAfter) malloc_trim(0);
    }
    MakeFinished();

    heldBack = mayHoldBack && HoldsBackForCover(list, batches);
    if (heldBack) return Trim();
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    for (const DrawList::Batch& batch : batches) {
        const SDL_Rect clip = clipOf(batch);
        if (SDL_RectEmpty(&clip)) continue;
        SDL_Texture* texture = batch.texture ? Fetch(batch.texture) : nullptr;
        if (batch.texture && !texture) continue;
        static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
        SDL_RenderSetClipRect(renderer.get(), &clip);
        SDL_RenderGeometry(renderer.get(), texture,
                           reinterpret_cast<const SDL_Vertex*>(&list.vertices()[batch.firstVertex]),
                           batch.vertexCount, &list.indices()[batch.firstIndex], batch.indexCount);
    }
    Trim();
}

// A loading screen that comes over the going scene is drawn from sheets that the going scene seldom has, and the
// frame that first shows it would wait while they are decoded. Held back instead, the frames go on at their pace
// with the last picture on the screen, and the cover shows some frames later, whole.
bool RenderDevice::HoldsBackForCover(const DrawList& list, std::span<const DrawList::Batch> batches) {
    if (coming.empty() || coverShown || list.coveredBatches() == 0 || Engine::IsHeadless()) return false;
    const bool lacking = std::ranges::any_of(batches, [&](const DrawList::Batch& batch) {
        const auto found = batch.texture ? residents.find(batch.texture.get()) : residents.end();
        if (found == residents.end()) return false;
        const Resident& resident = found->second;
        return resident.pending && resident.pixels && !resident.pixels.ready();
    });
    if (lacking && framesHeldBack < kMostFramesHeldBack) {
        ++framesHeldBack;
        return true;
    }
    coverShown = true;
    framesHeldBack = 0;
    return false;
}

// Drops the textures of the scene that has gone, but for those that the new one draws now or preloads, before
// any of the new ones is made: the two scenes' textures are never held at once.
void RenderDevice::LeaveScene(std::span<const DrawList::Batch> drawn,
                              const std::vector<std::shared_ptr<const Texture>>& preloads) {
    std::unordered_set<const Texture*> kept;
    for (const DrawList::Batch& batch : drawn) kept.insert(batch.texture.get());
    for (const auto& texture : preloads) kept.insert(texture.get());
    std::size_t dropped = 0;
    std::erase_if(residents, [&](const auto& entry) {
        const bool drop = !kept.contains(entry.first) && !entry.second.readied;
        if (drop) dropped += entry.second.bytes;
        return drop;
    });
    for (auto& [texture, resident] : residents) {
        // Without a window, what was readied is there when the scene arrives, so that runs repeat.
        if (resident.readied && resident.pending && Engine::IsHeadless()) Make(resident);
        resident.preloaded = resident.readied = false;
    }
    if (dropped >= kTrimAfter) malloc_trim(0);
}

// The scene that is shown is hidden behind the loading screen: all of it that this frame does not draw goes,
// to make room for what the coming scene drew first the last time, or, the first time that it comes, for what
// its document names as shown first.
void RenderDevice::ReadyFor(const std::string& coming, const DrawList& list) {
    std::vector<std::shared_ptr<const Texture>> sheets;
    if (const auto learned = firstSheets.find(coming); learned != firstSheets.end()) {
        for (const std::weak_ptr<const Texture>& sheet : learned->second) {
            if (std::shared_ptr<const Texture> source = sheet.lock()) sheets.push_back(std::move(source));
        }
    } else {
        for (const Picture& picture : FirstPictures::Of(coming)) {
            for (auto& texture : picture.Textures()) sheets.push_back(std::move(texture));
        }
    }
    // Those that both scenes draw stay, and so do the covered scene's sprites' sheets.
    std::vector<std::shared_ptr<const Texture>> kept = sheets;
    for (const DrawList::Batch& batch : list.batches().first(list.coveredBatches())) {
        if (batch.texture && batch.texture->ForSprites()) kept.push_back(batch.texture);
    }
    LeaveScene(list.batches().subspan(list.coveredBatches()), kept);
    const PixelWorkers::Gathering gathering(workers);
    // The loading screen's own sheets first: it is not shown before they are made.
    for (const DrawList::Batch& batch : list.batches().subspan(list.coveredBatches())) {
        if (batch.texture) Request(batch.texture);
    }
    for (const auto& sheet : sheets) Request(sheet).readied = true;
}

RenderDevice::Resident& RenderDevice::Request(const std::shared_ptr<const Texture>& source, bool withinBudget) {
    Resident& resident = residents[source.get()];
    // An expired entry belongs to an earlier texture at the same address.
    if (resident.source.expired()) {
        resident = {};
        resident.source = source;
        if (source->RasterizesAnywhere()) resident.pixels = workers.Request(source, withinBudget);
    }
    if (frame < arrival + kFirstFrames && resident.lastUsed < arrival && source->RasterizesAnywhere())
        firstSheets[scene].push_back(source);
    resident.lastUsed = frame;
    return resident;
}

SDL_Texture* RenderDevice::Fetch(const std::shared_ptr<const Texture>& source) {
    Resident& resident = Request(source);
    if (resident.pending) {
        making.waitedFor.push_back(source->Label());
        Make(resident);
    }
    return resident.texture.get();
}

void RenderDevice::Make(Resident& resident) {
    const auto start = std::chrono::steady_clock::now();
    resident.pending = false;
    Guard("loading a texture", [&] {
        // A ticket holds its source; without one, the caller does.
        const Bitmap bitmap = resident.pixels ? resident.pixels.Take() : resident.source.lock()->Rasterize();
        const TexturingKept kept(renderer.get());
        SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        if (!texture) Fail("Cannot make a {} x {} texture: {}", bitmap.width, bitmap.height, SDL_GetError());
        resident.texture = {texture, SDL_DestroyTexture};
        resident.bytes = bitmap.pixels.size() * 4;
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureBlendMode(texture, PremultipliedBlend());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    });
    ++making.textures;
    making.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Makes textures of the pixels that the workers have finished, so that none is held twice for long.
void RenderDevice::MakeFinished() {
    for (auto& [texture, resident] : residents) {
        if (resident.pending && resident.pixels.ready()) Make(resident);
    }
}

// Drops the textures of what no longer exists or is no longer drawn, then the longest unused ones while over
// budget.
void RenderDevice::Trim() {
    std::size_t dropped = 0;
    std::erase_if(residents, [&](const auto& entry) {
        const Resident& resident = entry.second;
        const bool unused = resident.lastUsed + kIdleFrames < frame;
        const bool drop = resident.source.expired() || (unused && !resident.preloaded && !resident.readied);
        if (drop) dropped += resident.bytes;
        return drop;
    });
    std::size_t bytes = 0;
    for (const auto& [source, resident] : residents) bytes += resident.bytes;
    while (bytes > kTextureBudget) {
        const auto oldest = std::min_element(
            residents.begin(), residents.end(),
            [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        if (oldest->second.lastUsed == frame) break;
        bytes -= oldest->second.bytes;
        dropped += oldest->second.bytes;
        residents.erase(oldest);
    }
    // The allocator keeps what a dropped sheet freed in the middle of its heap, where the next sheet, of
    // another size, seldom fits; handing it back keeps the process from holding both.
    if (dropped >= kTrimAfter) malloc_trim(0);
}

}  // namespace qm
