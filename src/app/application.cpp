/*
 * Sets up one run of the game or the editor, and finds the content that it reads. One set of
 * options is split between the engine and the platform, which are made in that order; Start then
 * connects the layers before it loads the first scene.
 */
#include "app/application.h"

#include "app/connections.h"
#include "data/prefs/key_catalogue.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEditorScene = "Test";

EngineOptions EngineOptionsFor(const ApplicationOptions& options) {
    EngineOptions engine = LocateContent();
    engine.seed = options.seed;
    engine.headless = options.headless;
    return engine;
}

// Only a game that has run holds the stamp of its first run, whose absence begins a new game.
PlatformOptions PlatformOptionsFor(const ApplicationOptions& options) {
    PlatformOptions platform = options.platform;
    platform.progressKey = PlayerPrefsManager::firstRun.name();
    return platform;
}

}  // namespace

Application::Application(const ApplicationOptions& options)
    : engine(EngineOptionsFor(options)), platform(PlatformOptionsFor(options)), program(options.program) {
    if (program == Program::Editor) Screen::SetShape(Screen::Shape::Wide);
}

Application::~Application() {
    // The platform is destroyed before the engine, so the engine shuts down here, while both
    // exist.
    engine.Shutdown();
}

std::string Application::FirstScene() const {
    return program == Program::Editor ? kEditorScene : Scenes::NameAt(0);
}

void Application::Start() {
    ConnectLayers();
    Scenes::LoadNow(FirstScene());
}

EngineOptions LocateContent() {
    const fs::path beside = fs::canonical("/proc/self/exe").parent_path();
    // A program in /usr/bin without content beside it looks in /usr/share/quillmere.
    const fs::path root = fs::exists(beside / "content") ? beside : beside.parent_path() / "share/quillmere";
    return {.contentDir = fs::weakly_canonical(root / "content"), .assetsDir = root / "assets"};
}

}  // namespace qm
