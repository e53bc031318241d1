#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

// The active nodes that carry one tag.
struct TagGroup {
    std::string_view tag;
    std::vector<Node*> nodes;
};

// Owns every node and runs the components' hooks. Internal to the engine: games use Node and Scenes.
class World {
public:
    static World& Get();
    World();

    // A scene's hidden top. It starts switched off, so that it can be filled before any hook runs.
    Node& AddScene(std::string name);
    Node& top() { return *topNode; }
    Node& lasting() { return *lastingNode; }
    Node& templates() { return *templatesNode; }
    Node& activeScene() { return active ? *active : templates(); }
    void SetActiveScene(Node& scene) { active = &scene; }

    Object* Copy(Node& root, Object& wanted, Node& parent, const Placement* placement);

    // Brings a subtree in line with its flags and its parent, and runs the hooks that follow from that.
    void Refresh(Node& node);
    void Refresh(Component& component);

    TagGroup& Group(std::string_view tag);
    static void JoinGroup(Node& node);
    static void LeaveGroup(Node& node);

    void RunStartHooks();
    // Runs the start hooks that are due, then one of the three ticking hooks.
    void Tick(Hook hook);
    // Calls every live component.
    void Broadcast(const char* hookName, FunctionRef<void(Component&)> call);

    void Doom(Node& node);
    void DoomAt(Node& node, double scaledTime) { timedDooms.push_back({&node, scaledTime}); }
    void Doom(Component& component) { doomedComponents.push_back(&component); }
    void EndFrame();
    void DestroyNow(Node& node);
    void DestroyEverything();

private:
    // Holes are left where components drop out, so that a pass can go on while hooks change the list. They
    // are closed once they are a good share of it: closing them writes the new place into every component
    // behind the first, and a crowded battle would otherwise go over thousands of them at the end of each
    // frame.
    struct TickList {
        std::vector<Component*> components;
        size_t holes = 0;
    };
    struct TimedDoom {
        Ref<Node> node;
        double time;
    };

    static std::unique_ptr<Node> MakeContainer(std::string name);
    static Node* CopyStructure(const Node& original, Relinker& relinker);
    static void CopyFields(const Node& original, Node& copy, const Relinker& relinker);

    void Mark(Node& node, bool active);
    void Create(Component& component);
    void Sync(Component& component);
    void CloseHoles(int hook);
    void DestroyNow(Component& component);
    void Finish(Component& component);

    std::map<std::string, TagGroup, std::less<>> groups;
    std::array<TickList, Component::kTickHooks> ticks;
    // The components of the activations under way; nested ones stack up on it.
    std::vector<Component*> batch;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<TimedDoom> timedDooms;

    std::unique_ptr<Node> topNode;
    std::unique_ptr<Node> templatesNode;
    Ref<Node> lastingNode;
    Ref<Node> active;
};

}  // namespace qm
