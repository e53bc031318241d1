// What the content library's kept form of a document costs where a player waits, beside the plain Json that it
// replaces: building a scene again from it (each scene change), and making it when a scene or template is
// first needed (expanding, then compacting, against expanding alone).

#include <benchmark/benchmark.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/compact_document.h"
#include "engine/assets/content_library.h"
#include "engine/assets/node_builder.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/scene/world.h"

namespace qm {
namespace {

EngineOptions Options() {
    const std::filesystem::path build = std::filesystem::canonical("/proc/self/exe").parent_path();
    return {.contentDir = build / "content", .assetsDir = build / "assets"};
}

void BuildScene(const std::string& name, const Source& source) {
    Node& scene = World::Get().AddScene(name);
    LoadNodeFields(BuildNodeTree(source, name, scene), source);
    World::Get().DestroyNow(scene);
}

// Arguments: the scene, and 1 to read the kept form or 0 to read a Json of the same document.
void SceneBuilt(benchmark::State& state, const std::string& name, bool compact) {
    Engine engine(Options());
    ContentLibrary& library = ContentLibrary::Get();
    const std::string path = "scenes/" + name;
    const ContentLibrary::Document& kept = library.Require(path);
    const Json json = library.Expanded(path);
    const Source source = compact ? kept.Read() : Source(json, {.origin = kept.origin});
    for (auto _ : state) BuildScene(name, source);
    engine.Shutdown();
}
BENCHMARK_CAPTURE(SceneBuilt, MenuFromJson, "Menu", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneBuilt, MenuKept, "Menu", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneBuilt, MainPlayFromJson, "MainPlay", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneBuilt, MainPlayKept, "MainPlay", true)->Unit(benchmark::kMillisecond);

// Every document expanded once, as on its first showing, with its bases already at hand. The Json used to be
// kept; the kept form is made from it, and the Json let go. What is kept is let go outside the timing.
void FirstNeed(benchmark::State& state, bool compact) {
    Engine engine(Options());
    ContentLibrary& library = ContentLibrary::Get();
    const std::vector<std::string> paths = library.PathsUnder("");
    for (const std::string& path : paths) library.Require(path);
    const auto texts = std::make_shared<TextPool>();
    std::vector<Json> jsons;
    std::vector<std::unique_ptr<CompactDocument>> documents;
    for (auto _ : state) {
        for (const std::string& path : paths) {
            if (compact) {
                documents.push_back(std::make_unique<CompactDocument>(library.Expanded(path), texts));
            } else {
                jsons.push_back(library.Expanded(path));
            }
        }
        state.PauseTiming();
        jsons.clear();
        documents.clear();
        state.ResumeTiming();
    }
    engine.Shutdown();
}
BENCHMARK_CAPTURE(FirstNeed, Json, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstNeed, Kept, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
