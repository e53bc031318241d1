#include "app/application.h"

#include <cstdlib>

#include "app/connections.h"
#include "data/constants.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

EngineOptions EngineOptionsFor(const ApplicationOptions& options) {
    EngineOptions engine = LocateContent();
    engine.seed = options.seed;
    engine.headless = options.headless;
    return engine;
}

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

Application::Application(const ApplicationOptions& options)
    : engine(EngineOptionsFor(options)), platform(options.platform), program(options.program) {
    if (program == Program::Editor) Screen::SetShape(Screen::Shape::Wide);
}

Application::~Application() {
    engine.Shutdown();
}

void Application::Start() {
    ConnectLayers();
    Scenes::LoadNow(program == Program::Editor ? Constants::SCENE_TEST : Scenes::NameAt(0));
}

EngineOptions LocateContent() {
    const fs::path beside = fs::canonical("/proc/self/exe").parent_path();
    const fs::path root = fs::exists(beside / "content") ? beside : beside.parent_path() / "share/quillmere";
    return {.contentDir = fs::weakly_canonical(root / "content"), .assetsDir = root / "assets"};
}

fs::path DefaultDataDir(Program program) {
    fs::path base = FromEnvironment("XDG_DATA_HOME");
    if (!base.is_absolute()) base = FromEnvironment("HOME") / ".local/share";
    return program == Program::Editor ? base / "quillmere/editor" : base / "quillmere";
}

}  // namespace qm
