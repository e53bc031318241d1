/*
 * Gives wired events an asset through which to load and unload scenes, set the time scale, delete
 * preferences and act on nodes. Most commands are direct calls to the engine; additive loading
 * alone has a second stage, which activates the scene and then signals the latch.
 */
#include "core/wiring/latches.h"
#include "engine/prelude.h"
#include "platform/prefs.h"

namespace qm::core {
namespace {

// A data asset that offers scene and time commands to wired events.
class Engine : public Asset {
public:
    void Describe(Fields& fields) override {
        fields.Add("SceneAddedEventLatch", SceneAddedEventLatch);
        fields.Operation("LoadSceneAdditive", &Engine::LoadSceneAdditive);
        // Unlike LoadSceneAdditive, this neither activates the scene nor signals the latch.
        fields.Operation("LoadSceneInBackground", [](const std::string& scene) {
            if (!Scenes::IsLoaded(scene)) Scenes::Load(scene, LoadMode::Additive);
        });
        // Unloads the scene that the given node belongs to, which need not be the active one.
        fields.Operation("UnloadCurrentScene",
                         [](Ref<Node> member) { Scenes::Unload(Scenes::NameOf(*member)); });
        fields.Operation("DeletePlayerPrefs", [](const std::string& key) { Prefs::Delete(key); });
        fields.Operation("SetTimeScale", [](float scale) { Time::SetScale(scale); });
        fields.Operation("Destroy", [](Ref<Node> target) { Destroy(target); });
        fields.Operation("Toggle", [](Ref<Node> target) { target->SetActive(!target->IsActiveSelf()); });
        fields.Operation("DebugLog", [](const std::string& line) { Log::Info("{}", line); });
    }

private:
    void LoadSceneAdditive(const std::string& scene) {
        // A scene that is already loaded still signals the latch, so each request counts.
        if (Scenes::IsLoaded(scene)) return Activate(scene);
        // Activation waits for the load to complete. The name is captured by value because the
        // caller's string may be gone by then.
        Scenes::Load(scene, LoadMode::Additive)->onCompleted.Connect(this, [this, scene] {
            Activate(scene);
        });
    }
    void Activate(const std::string& scene) {
        // Activated first, so that whatever the latch sets off runs with the new scene active.
        Scenes::SetActive(scene);
        if (SceneAddedEventLatch) SceneAddedEventLatch->Signal(scene);
    }

    Ref<EventStringLatchSO> SceneAddedEventLatch;
};

QM_REGISTER(Engine);

}  // namespace
}  // namespace qm::core
