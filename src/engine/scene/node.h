#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/type_registry.h"
#include "engine/base/function_ref.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/prefetch.h"

namespace qm {

class Component;
struct TagGroup;

// Whether a search takes in nodes that are switched off.
enum class Search { ActiveOnly, IncludeInactive };
// What stays the same when a node changes its parent.
enum class Keep { World, Local };

// A thing in a scene or a template: a name, a 2D transform, ordered children and components.
// y points up, and angles are degrees, anticlockwise from +x.
class Node final : public Object {
    // What thousands of bullets read in every step and frame comes first, in the node's first two lines of
    // the cache, where the object heap lines it up: its layer and its place in the world in the first, for
    // the passes that only look, and what moving it takes in the second. The rest follows.
public:
    int layer = 0;

private:
    // The value that a fixed step started from.
    template <class T>
    struct BeforeStep {
        T value{};
        int64_t step = -1;
    };

    bool activeSelf = true;
    bool activeInTree = false;
    bool doomed = false;
    bool dying = false;        // Being torn down now; nothing can activate it again.
    bool isContainer = false;  // The hidden top of a scene.
    mutable bool worldIsStale = true;
    bool transformChanged = true;
    mutable Affine world;
    Vec2 scale{1, 1};
    float rotation = 0;

    Node* parent = nullptr;
    Vec2 position{0, 0};
    Vec2 heading{1, 0};
    BeforeStep<Vec2> positionBefore;
    int64_t placedInStep = -1;    // A node that appears during a step has no earlier pose to come from.
    std::vector<Node*> children;  // Owned.

public:
    // A new, active node; without a parent it goes into the active scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
    ~Node() override;

    void Describe(Fields& fields) override;

    std::string name;

    std::string_view Tag() const;
    bool HasTag(std::string_view tag) const { return Tag() == tag; }
    void SetTag(std::string_view tag);

    // ---- Activity

    bool IsActiveSelf() const { return activeSelf; }
    // Active itself, under ancestors that all are. Never true in a template.
    bool IsActive() const { return activeInTree; }
    // Creation, enable and disable hooks run inside this call.
    void SetActive(bool active);
    // Destroy was called on this node, and the frame has not ended yet.
    bool IsDoomed() const { return doomed; }

    // ---- Tree

    // Empty at the top of a scene or template.
    Ref<Node> Parent() const { return parent && !parent->isContainer ? parent : nullptr; }
    // Without a parent the node moves to the top of its scene.
    void SetParent(Ref<Node> parent, Keep keep = Keep::World);
    bool IsUnder(Ref<Node> ancestor) const;

    // The live list: take a copy before a loop that adds, moves or activates nodes.
    const std::vector<Node*>& Children() const { return children; }
    int ChildCount() const { return Count(children); }
    Ref<Node> Child(int index) const { return children.at(index); }
    int SiblingIndex() const;
    // An index beyond the end means last.
    void SetSiblingIndex(int index);
    // The descendant of that name that lies least deep; "Wing/Gun" searches in steps. Empty when absent.
    Ref<Node> Find(std::string_view path) const;
    void DestroyChildren();
    // Changes whenever a node in or below this one is added, removed, reordered, doomed or switched.
    uint32_t TreeRevision() const { return treeRevision; }

    // ---- Components. T may be a base class or an interface.

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(kTypeOf<T>));
    }
    Component& Add(const TypeInfo& type);

    template <class T>
    Ref<T> Get() const {
        return dynamic_cast<T*>(FindComponent(Is<T>));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? present : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        FindComponent(Collect(found));
        return found;
    }
    // These three look at this node too.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* at = this; at != nullptr; at = at->parent) {
            if (const Ref<T> found = at->Get<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return dynamic_cast<T*>(FindComponentBelow(Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        FindComponentBelow(Collect(found), search);
        return found;
    }
    const std::vector<Component*>& Components() const { return components; }

    // ---- Transform. Angles read back in [0, 360).

    Vec2 LocalPosition() const { return position; }
    float LocalRotation() const { return rotation; }
    Vec2 LocalScale() const { return scale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale, scale)); }

    Vec2 Position() const { return WorldMatrix().origin; }
    float Rotation() const;
    // The product of the scales down the tree.
    Vec2 Scale() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    // The node's own axes in the world, as unit vectors.
    Vec2 Right() const;
    Vec2 Up() const { return Vec2(-Right().y, Right().x); }
    // Moves by an offset in world axes.
    void Move(Vec2 offset) { SetPosition(Position() + offset); }
    void Rotate(float degrees) { SetLocalRotation(rotation + degrees); }

    Vec2 ToWorld(Vec2 localPoint) const { return WorldMatrix().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldMatrix().Inverse().Point(worldPoint); }
    const Affine& WorldMatrix() const {
        if (worldIsStale) RefreshWorld();
        return world;
    }
    // Whether it or a node above it has moved, turned or been scaled, or changed parents, since the last
    // ResetHasChanged. Only that clears it, and a node starts with it set.
    bool HasChanged() const { return transformChanged; }
    void ResetHasChanged();
    // Where to draw: what moves in fixed steps is shown between its last two poses.
    Affine DrawMatrix() const;

    // Start bringing in, ahead of a pass over many nodes, what reading the node's place takes, or moving it.
    [[gnu::always_inline]] void PrefetchPlace() const { PrefetchBytes(this, kCacheLine); }
    [[gnu::always_inline]] void PrefetchMotion() const { PrefetchBytes(this, 2 * kCacheLine); }
    // Or what reaching its components takes: whether it is active, and where their list is.
    [[gnu::always_inline]] void PrefetchComponents() const {
        PrefetchPlace();
        Prefetch(&components);
    }

private:
    friend class World;

    using Match = FunctionRef<bool(Component*)>;

    explicit Node(std::string name);

    template <class T>
    static constexpr auto Is = [](auto* component) { return dynamic_cast<T*>(component) != nullptr; };
    template <class T>
    static auto Collect(std::vector<Ref<T>>& found) {
        return [&found](auto* component) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
            return false;
        };
    }
    Component* FindComponent(Match match) const;
    Component* FindComponentBelow(Match match, Search search) const;

    void AttachTo(Node* newParent);
    void BumpTreeRevision();
    void RefreshWorld() const;
    void MarkWorldStale();
    bool IsBetweenSteps() const;
    template <class T>
    void Remember(BeforeStep<T>& before, T current);

    BeforeStep<float> rotationBefore;

    std::vector<Component*> components;  // Owned.
    TagGroup* tagGroup = nullptr;
    uint32_t tagSlot = 0;
    uint32_t treeRevision = 0;
};

// Where in the world a copy starts. Without a rotation it keeps the original's.
struct Placement {
    Vec2 position{0, 0};
    std::optional<float> rotation = std::nullopt;
};

namespace detail {

// Copies the tree under `root` and returns the copy of `wanted`, which is `root` or a part of it.
Object* Copy(Node& root, Object& wanted, Ref<Node> parent, const Placement* placement);

}  // namespace detail

// Copies a template, or any node, with everything under it. References within the tree follow the copy.
// The copy keeps its local transform; without a parent it goes into the active scene.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = nullptr);
Ref<Node> Instantiate(Ref<Node> original, const Placement& placement, Ref<Node> parent = nullptr);

// Destroys a node and everything under it at the end of the frame. An empty Ref is ignored.
void Destroy(Ref<Node> node);
// The same, after some scaled time.
void Destroy(Ref<Node> node, float seconds);

}  // namespace qm
