/*
 * Builds the run's services from PlatformOptions, makes them reachable through Current, and ties
 * them to the engine's frame: the clock counts in Input, HTTP answers are delivered in Requests,
 * and preferences are committed in Commit.
 */
#include "platform/platform.h"

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/ui/web_image.h"
#include "platform/backend/built_in_backend.h"
#include "platform/credential_store.h"
#include "platform/data_folder.h"
#include "platform/desktop_device.h"
#include "platform/http_client.h"
#include "platform/keyring.h"
#include "platform/picture_download.h"
#include "platform/preference_store.h"
#include "platform/settings_table.h"
#include "platform/wall_clock.h"

namespace qm {

PlatformOptions PlatformOptions::ForPlayer() {
    // useDesktop both selects the desktop's keyring and lets links be launched.
    return {.dataDir = DefaultDataDir(), .simulatedClock = false, .useDesktop = true};
}

std::filesystem::path PlatformOptions::DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts: /data gives /data/quillmere, while a relative or empty value
    // falls through to HOME.
    if (dataHome != nullptr && *dataHome == '/') return std::filesystem::path(dataHome) / "quillmere";
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') Fail("there is nowhere to save: set HOME or XDG_DATA_HOME");
    return std::filesystem::path(home) / ".local/share/quillmere";
}

// Members are initialised in the order the class declares them, whatever the order here;
// credentials takes *files, so files must be declared before it. Without useDesktop the keyring
// comes from the options, or is null when they give none.
Platform::Platform(const PlatformOptions& options)
    : files(std::make_unique<DataFolder>(options.dataDir)),
      settings(std::make_unique<SettingsTable>(Engine::ContentDir(), options.dataDir)),
      prefs(std::make_unique<PreferenceStore>(options.dataDir, options.progressKey)),
      credentials(std::make_unique<CredentialStore>(*files, options.useDesktop ? OpenDesktopKeyring()
                                                            : options.keyring  ? options.keyring()
                                                                               : nullptr)),
      clock(std::make_unique<WallClock>(options.simulatedClock, options.startTime)),
      device(std::make_unique<DesktopDevice>(options.locale, options.useDesktop)),
      http(std::make_unique<HttpClient>()) {
    // Set ahead of the steps below, so that Current already works for code they call.
    current = this;
    http->AddRoute(BuiltInBackend::kAddress, std::make_shared<BuiltInBackend>());
    Engine::On(Phase::Input).Connect(this, [this] { clock->CountFrame(); });
    Engine::On(Phase::Requests).Connect(this, [this] { http->Poll(); });
    Engine::On(Phase::Commit).Connect(this, [this] { prefs->CommitFrame(); });
    WebPictures::SetFetcher(DownloadPicture);
}

Platform::~Platform() = default;

Platform& Platform::Current() {
    if (!current) Fail("there is no Platform in this run");
    return *current;
}

}  // namespace qm
