#pragma once

#include "engine/engine.h"
#include "platform/platform.h"

namespace qm {

// Which of the two programs a run is.
enum class Program { Game, Editor };

struct ApplicationOptions {
    Program program = Program::Game;
    uint64_t seed = 1;
    bool headless = true;
    PlatformOptions platform;
};

// One run of the game or the editor: the engine, the platform under it, and the layers connected.
class Application {
public:
    // Raises when the settings are broken or the data folder is in use.
    explicit Application(const ApplicationOptions& options);
    ~Application();

    // The scene that Start loads.
    std::string FirstScene() const;
    // Loads the first scene.
    void Start();

    Engine engine;

private:
    Platform platform;
    Program program;
};

// The content and the built assets, which lie beside the program or where `cmake --install` puts them.
EngineOptions LocateContent();

}  // namespace qm
