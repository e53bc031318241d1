#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace qm {

enum class LoadMode { Single, Additive };

// A scene on its way in or out. It is gone, so that Refs to it read as empty, once the change is made.
class SceneLoad : public Object {
public:
    // Progress stops here while activation is held.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    Signal<> onCompleted;
};

// The loaded scenes, and searches through them. Scenes change between frames.
class Scenes {
public:
    static Ref<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    // By its place in content/scenes.json.
    static Ref<SceneLoad> Load(int index, LoadMode mode = LoadMode::Single);
    static Ref<SceneLoad> Unload(std::string_view name);
    // For start-up and tests only: never from a hook.
    static void LoadNow(std::string_view name);

    // The scene that was loaded singly last; new nodes go there.
    static const std::string& ActiveName();
    // Makes a loaded scene that one.
    static void SetActive(std::string_view name);
    // The scene that a node is in.
    static const std::string& NameOf(const Node& node);
    static bool IsLoaded(std::string_view name);
    static bool IsLoading();
    // The scene that a single load holds back from showing, as behind a loading screen, from the frame in which
    // it is asked for on; empty if there is none.
    static const std::string& Coming();
    static const std::string& NameAt(int index);
    // Raised with a scene's name after its creation and enable hooks, before its start hooks.
    static Signal<const std::string&>& OnLoaded();

    // Moves a node out of its scene, so that it survives every load.
    static void KeepAcrossLoads(Ref<Node> node);

    // Searches for active nodes.
    static Ref<Node> FindByName(std::string_view path);
    static Ref<Node> FindWithTag(std::string_view tag);
    // The live index: take a copy before a loop that switches or retags nodes.
    static const std::vector<Node*>& WithTag(std::string_view tag);

    // Searches for components. They walk every node, so keep them out of frame hooks.
    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        return Top().GetInChildren<T>(search);
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        return Top().GetAllInChildren<T>(search);
    }

    // The hidden node above all loaded scenes.
    static Node& Top();
};

}  // namespace qm
