#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/object.h"

namespace qm {

class CredentialStore;
class DataFolder;
class DesktopDevice;
class HttpClient;
class Keyring;
class PreferenceStore;
class SettingsTable;
class WallClock;

// The defaults suit a test: nothing outside the process is touched.
struct PlatformOptions {
    // Empty keeps the saved state and the files in memory.
    std::filesystem::path dataDir = {};
    // Whether the wall clock counts frames in place of real time.
    bool simulatedClock = true;
    // Local time at the start, as `Clock::Parse` gives it; empty takes the device's.
    std::optional<double> startTime = {};
    // Such as "pt_BR.UTF-8"; empty takes the system's.
    std::string locale = {};
    // Whether the player's keyring and browser may be used.
    bool useDesktop = false;
    // A keyring of the caller's when the player's is not used; with none, secrets last for the run.
    std::function<std::unique_ptr<Keyring>()> keyring = {};
    // The stored key that every game which has run holds and a new one lacks: a saved state without it,
    // beside a backup with it, has lost the player's game. Empty counts any value.
    std::string progressKey = {};

    // For a person playing: their data folder, real time and their desktop.
    static PlatformOptions ForPlayer();
    // $XDG_DATA_HOME/quillmere
    static std::filesystem::path DefaultDataDir();
};

// Everything that touches the machine, for one run. Build it after the Engine, and keep it until the engine
// has shut down. Game code uses its faces: Prefs, Clock, Http, Credentials, Device, Settings and DataFiles.
class Platform : public Object {
public:
    // Raises, with a line fit for the player, when the settings are wrong, the saved state cannot be read
    // or another copy of the game has the data folder.
    explicit Platform(const PlatformOptions& options);
    ~Platform() override;

    // Raises when there is none.
    static Platform& Current();
    static bool IsRunning() { return static_cast<bool>(current); }

    const std::unique_ptr<DataFolder> files;
    const std::unique_ptr<SettingsTable> settings;
    const std::unique_ptr<PreferenceStore> prefs;
    const std::unique_ptr<CredentialStore> credentials;
    const std::unique_ptr<WallClock> clock;
    const std::unique_ptr<DesktopDevice> device;
    const std::unique_ptr<HttpClient> http;

private:
    static inline Ref<Platform> current;
};

}  // namespace qm
