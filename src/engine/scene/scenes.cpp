/*
 * Turns calls by scene name or list index into requests and lookups on SceneChanger and World.
 * Load and Unload queue a change and return a handle to it, while LoadNow builds and activates the
 * scene inside the call. Node searches start below the scenes, which are the direct children of
 * World's top node.
 */
#include "engine/scene/scenes.h"

#include <nlohmann/json.hpp>

#include "engine/base/run_state.h"
#include "engine/engine.h"
#include "engine/scene/scene_changer.h"
#include "engine/scene/world.h"

namespace qm {
namespace {

struct SceneList {
    SceneList() {
        const Json list = ReadContentFile(Engine::ContentDir() / "scenes.json");
        Source(list, {.origin = "scenes.json"}).Into(names);
    }

    std::vector<std::string> names;
};

}  // namespace

Ref<SceneLoad> Scenes::Load(std::string_view name, LoadMode mode) {
    using Kind = SceneChanger::Kind;
    return SceneChanger::Get().Request(mode == LoadMode::Single ? Kind::Replace : Kind::Add, name);
}

Ref<SceneLoad> Scenes::Load(int index, LoadMode mode) {
    return Load(NameAt(index), mode);
}

Ref<SceneLoad> Scenes::Unload(std::string_view name) {
    return SceneChanger::Get().Request(SceneChanger::Kind::Remove, name);
}

void Scenes::LoadNow(std::string_view name) {
    SceneChanger::Get().ReplaceNow(name);
}

const std::string& Scenes::ActiveName() {
    return World::Get().activeScene().name;
}

void Scenes::SetActive(std::string_view name) {
    // The name must belong to a loaded scene, since FindLoaded returns an empty Ref otherwise.
    World::Get().SetActiveScene(*SceneChanger::Get().FindLoaded(name));
}

const std::string& Scenes::NameOf(const Node& node) {
    for (Node* scene : Top().Children()) {
        // A scene's own node is not under itself, so passing one ends in Fail.
        if (node.IsUnder(scene)) return scene->name;
    }
    Fail("\"{}\" is in no scene", node.name);
}

bool Scenes::IsLoaded(std::string_view name) {
    return static_cast<bool>(SceneChanger::Get().FindLoaded(name));
}

bool Scenes::IsLoading() {
    return SceneChanger::Get().IsBusy();
}

const std::string& Scenes::Coming() {
    return SceneChanger::Get().Coming();
}

const std::string& Scenes::NameAt(int index) {
    // An index outside the list throws std::out_of_range.
    return RunState<SceneList>().names.at(index);
}

Signal<const std::string&>& Scenes::OnLoaded() {
    return SceneChanger::Get().onLoaded;
}

void Scenes::KeepAcrossLoads(Ref<Node> node) {
    // Replacing a scene spares the lasting node, and with it what hangs below. The node keeps its
    // world pose.
    node->SetParent(&World::Get().lasting());
}

Ref<Node> Scenes::FindByName(std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Node*> queue;
    for (const Node* scene : Top().Children())
        queue.insert(queue.end(), scene->Children().begin(), scene->Children().end());
    // Breadth first across all scenes together. The queue grows during the loop, hence an index
    // instead of iterators.
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        // Nothing below an inactive node is active, so its subtree is left out.
        if (!node->IsActive()) continue;
        if (node->name == path.substr(0, slash)) {
            const Ref<Node> found = slash == path.npos ? node : node->Find(path.substr(slash + 1));
            // Otherwise the search goes on: for "Wing/Gun", a Wing without an active Gun gives way
            // to the next Wing.
            if (found && found->IsActive()) return found;
        }
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    return nullptr;
}

Ref<Node> Scenes::FindWithTag(std::string_view tag) {
    const std::vector<Node*>& nodes = WithTag(tag);
    return nodes.empty() ? nullptr : nodes.front();
}

const std::vector<Node*>& Scenes::WithTag(std::string_view tag) {
    // This is the group's own list, so copy it before a loop that retags or switches nodes.
    return World::Get().Group(tag).nodes;
}

Node& Scenes::Top() {
    return World::Get().top();
}

}  // namespace qm
