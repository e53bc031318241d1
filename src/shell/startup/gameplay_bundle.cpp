/*
 * Gets a gameplay bundle from an address into the database. Load asks Fetch for the wanted bundle
 * and, if that gives nothing, for the last good one; Fetch tries the cache before the network and
 * passes either text through Parse. Any rejection while reading makes Parse return nothing, so
 * Load never installs half a bundle. The address is remembered only after its bundle has parsed,
 * and at that point the previous cache file is dropped.
 */
#include "shell/startup/gameplay_bundle.h"

#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_path.h"
#include "data/stage/stage_repair.h"
#include "platform/data_files.h"
#include "platform/http.h"
#include "platform/sha256.h"

namespace qm::GameplayBundle {
namespace {

// Load can use up both timeouts in turn, which makes the longest wait for the network about 6 + 5
// = 11 seconds.
constexpr float kTimeoutSeconds = 6;
constexpr float kFallbackTimeoutSeconds = 5;
constexpr int kRepairsLogged = 5;

// Builds each {"name": ..., "content": {...}} of a list.
template <class T>
OrderedMap<std::string, Ref<T>> BuildAll(const Source& bundle, std::string_view listName) {
    OrderedMap<std::string, Ref<T>> built;
    // Either list may be left out, since Read insists only on one of the two.
    if (!bundle.Has(listName)) return built;
    const Source list = bundle.Member(listName);
    for (size_t i = 0; i < list.ListSize(); ++i) {
        const Source entry = list.Item(i);
        const std::string name = entry.Member("name").Text();
        // Has to come before the assignment, which would silently replace the earlier entry.
        if (built.Find(name)) entry.Reject("the name is taken");
        built[name] = Resources::Build(entry.Member("content"), name).As<T>();
        // The cast gives null for an object of another type, such as a node listed under assets.
        if (!built[name]) entry.Reject("this belongs in the other list");
    }
    return built;
}

// The level panel and the battle take these for granted.
bool IsPlayable(const StageData& stage, bool isCampaignLevel) {
    // Outside the campaign one difficulty is enough. A campaign stage needs at least
    // kDifficultyCount of them, each with at least kMissionsPerDifficulty missions.
    if (!isCampaignLevel) return !stage.diffs.empty();
    const auto hasMissions = [](const StageDiff& diff) {
        return Count(diff.mission) >= kMissionsPerDifficulty;
    };
    return Count(stage.diffs) >= kDifficultyCount && std::ranges::all_of(stage.diffs, hasMissions);
}

// A bundle that needs mending is the server's to put right; the player plays on what could be kept.
void Repaired(const std::string& name, const std::vector<std::string>& repairs) {
    if (repairs.empty()) return;
    Log::Warning("The downloaded {} needed {} repairs, among them:", name, repairs.size());
    for (int i = 0; i < std::min(Count(repairs), kRepairsLogged); ++i) Log::Warning("  {}", repairs[i]);
}

AssetBundleData Read(const Source& source) {
    if (!source.IsObject() || (!source.Has("assets") && !source.Has("paths")))
        source.Reject("this is no bundle");
    AssetBundleData bundle{BuildAll<Asset>(source, "assets"), BuildAll<Node>(source, "paths")};
    for (const auto& [name, asset] : bundle.assetsData) {
        const Ref<StageData> stage = asset.As<StageData>();
        if (!stage) continue;
        // Mending comes before the check, so that a stage is judged by what could be kept. One
        // that is still incomplete rejects the whole bundle, not just itself.
        Repaired(name, RepairStage(*stage, StageCatalogue::Current(name)));
        if (!IsPlayable(*stage, name.starts_with("Campaign"))) source.Reject(name + " is incomplete");
    }
    for (const auto& [name, path] : bundle.pathsData) {
        if (!path->Get<StagePath>()) source.Reject(name + " is no path");
    }
    return bundle;
}

std::string CacheFile(const BundleAddress& address) {
    // The version is hashed with the url, so a new version at the same url gets a file of its own,
    // and no character of the url ends up in the file name.
    return "bundles/" + Sha256Hex(fmt::format("{} {}", address.version, address.url)) + ".json";
}

std::optional<BundleAddress> LastGoodAddress() {
    const std::string url = PlayerPrefsManager::LastGamePlayBundleUrl().value_or("");
    if (url.empty()) return std::nullopt;
    return BundleAddress{url, PlayerPrefsManager::LastGamePlayBundleVersion()};
}

// The cache keeps that one bundle.
void RememberAsGood(const BundleAddress& address) {
    const std::optional<BundleAddress> last = LastGoodAddress();
    // Fetch has already written or read the new bundle's file, so an unchanged address must not
    // remove it.
    if (last && CacheFile(*last) != CacheFile(address)) DataFiles::Remove(CacheFile(*last));
    PlayerPrefsManager::LastGamePlayBundleUrl.Set(address.url);
    PlayerPrefsManager::LastGamePlayBundleVersion.Set(address.version);
}

Routine Fetch(BundleAddress address, float timeoutSeconds, Callback<size_t> onProgress,
              std::optional<AssetBundleData>* bundle) {
    // A cached text that fails to parse leaves the bundle empty, and the routine goes on to the
    // network.
    if (const std::optional<std::string> cached = DataFiles::Read(CacheFile(address)))
        *bundle = Parse(*cached);
    if (*bundle) co_return;

    Object waiter;  // The answer lapses with this routine.
    std::optional<HttpResponse> response;
    const auto received = std::make_shared<size_t>(0);
    Http::Send({.url = address.url, .timeoutSeconds = timeoutSeconds, .bytesReceived = received},
               {&waiter, [&](const HttpResponse& answer) { response = answer; }});
    while (!response) {
        onProgress(*received);
        co_await NextFrame();
    }
    if (response->ok()) *bundle = Parse(response->body);
    // Only a body that has parsed reaches the cache, so a bad answer never takes the place of a
    // good file.
    if (*bundle) DataFiles::Write(CacheFile(address), response->body);
}

}  // namespace

std::optional<AssetBundleData> Parse(std::string_view text) {
    try {
        AssetBundleData bundle;
        detail::ReadText(text, {.origin = "gameplay bundle"},
                         [&](const Source& source) { bundle = Read(source); });
        return bundle;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

void Install(AssetBundleData bundle) {
    DataManager& data = DataManager::Instance();
    data.assetData = std::move(bundle);
    // The boss levels refer to their stages directly instead of looking them up by name, so each
    // is pointed at its downloaded namesake here. Those without one keep their stage.
    for (ResourceRef<StageData>& phase : data.endlessData.bossLevels) {
        if (const Ref<StageData> downloaded = data.assetData.Stage(phase->name)) phase = downloaded;
    }
}

Routine Load(BundleAddress address, Callback<size_t> onProgress) {
    std::optional<AssetBundleData> bundle;
    co_await Fetch(address, kTimeoutSeconds, onProgress, &bundle);
    if (bundle) {
        RememberAsGood(address);
    } else if (const std::optional<BundleAddress> last = LastGoodAddress()) {
        co_await Fetch(*last, kFallbackTimeoutSeconds, onProgress, &bundle);
        if (!bundle) Log::Error("Cannot load cached asset bundle");
    }
    // With neither bundle to be had, the database stays as it was.
    if (bundle) Install(std::move(*bundle));
}

}  // namespace qm::GameplayBundle
