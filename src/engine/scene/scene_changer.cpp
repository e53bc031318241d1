#include "engine/scene/scene_changer.h"

#include "engine/assets/content_library.h"
#include "engine/assets/node_builder.h"
#include "engine/base/run_state.h"
#include "engine/scene/world.h"

namespace qm {

SceneChanger& SceneChanger::Get() {
    return RunState<SceneChanger>();
}

Ref<SceneLoad> SceneChanger::Request(Kind kind, std::string_view name) {
    Change& change = *changes.emplace_back(std::make_unique<Change>());
    change.kind = kind;
    change.name = name;
    return &change;
}

void SceneChanger::ReplaceNow(std::string_view name) {
    Activate(Build(std::string(name)), Kind::Replace);
}

void SceneChanger::Advance() {
    // Changes asked for by the hooks that run here wait for the next frame.
    for (size_t i = 0, count = changes.size(); i < count; ++i) {
        bool over = true;
        Guard("a scene change", [&] { over = Advance(*changes[i]); });
        if (over) changes[i].reset();
    }
    std::erase(changes, nullptr);
}

bool SceneChanger::Advance(Change& change) {
    if (change.kind == Kind::Remove) {
        if (const Ref<Node> scene = FindLoaded(change.name)) {
            World& world = World::Get();
            const bool wasActive = scene == &world.activeScene();
            world.DestroyNow(*scene);
            if (wasActive) Activate(world.AddScene(""), Kind::Remove);
        }
    } else {
        if (!change.built) change.built = &Build(change.name);
        change.progress = SceneLoad::kReady;
        if (!change.allowActivation) return false;
        Activate(*change.built, change.kind);
    }
    change.progress = 1;
    change.onCompleted.EmitGuarded("a scene change's completion");
    return true;
}

Node& SceneChanger::Build(const std::string& name) {
    const ContentLibrary::Document& document = ContentLibrary::Get().Require("scenes/" + name);
    Node& scene = World::Get().AddScene(name);
    // The document's own node is the scene's one root, so that names resolve across the whole scene.
    const Source source = document.Read();
    LoadNodeFields(BuildNodeTree(source, name, scene), source);
    return scene;
}

void SceneChanger::Activate(Node& scene, Kind kind) {
    World& world = World::Get();
    if (kind == Kind::Replace) {
        for (Node* other : std::vector(world.top().Children())) {
            if (other->IsActive() && other != &world.lasting()) world.DestroyNow(*other);
        }
    }
    if (kind != Kind::Add) world.SetActiveScene(scene);
    scene.SetActive(true);
    if (kind != Kind::Remove) onLoaded.EmitGuarded("a scene's arrival", scene.name);
}

const std::string& SceneChanger::Coming() const {
    static const std::string kNone;
    for (const auto& change : changes) {
        // Held back from the frame it is asked for, before it is built: the textures of the scene that it
        // replaces can go then, ahead of what building it takes.
        if (change->kind == Kind::Replace && (change->built || !change->allowActivation)) return change->name;
    }
    return kNone;
}

Ref<Node> SceneChanger::FindLoaded(std::string_view name) const {
    for (Node* scene : World::Get().top().Children()) {
        if (scene->IsActive() && !name.empty() && scene->name == name) return scene;
    }
    return nullptr;
}

}  // namespace qm
