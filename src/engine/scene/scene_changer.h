#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"

namespace qm {

// Carries out the scene loads and unloads that were asked for, between frames. Internal to the engine.
class SceneChanger {
public:
    enum class Kind { Replace, Add, Remove };

    static SceneChanger& Get();

    Ref<SceneLoad> Request(Kind kind, std::string_view name);
    void ReplaceNow(std::string_view name);
    void Advance();

    Ref<Node> FindLoaded(std::string_view name) const;
    bool IsBusy() const { return !changes.empty(); }
    const std::string& Coming() const;

    Signal<const std::string&> onLoaded;

private:
    struct Change : SceneLoad {
        Kind kind = Kind::Replace;
        std::string name;
        Ref<Node> built;
    };

    // True when the change is over.
    bool Advance(Change& change);
    static Node& Build(const std::string& name);
    void Activate(Node& scene, Kind kind);

    std::vector<std::unique_ptr<Change>> changes;
};

}  // namespace qm
