/*
 * Keeps a tree of owned nodes, each with a local 2D pose, and works out world poses on demand.
 * Setters store the local value and mark the subtree stale; the next read of a world matrix
 * rebuilds it from the ancestors down. A move made inside a fixed step also records the pose from
 * before it, which DrawMatrix blends with the current one. Changes of parent or activity update
 * the tree first and then call World's Refresh, where hooks may run.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/node_search.h"
#include "engine/scene/world.h"

namespace qm {
namespace {

// A move this long within one step is a jump, such as a backdrop wrapping round, and is not smoothed.
constexpr float kJumpDistance = 2;
// In degrees, and exclusive: a turn of 59 within one step is blended, one of 60 is shown at once.
constexpr float kJumpAngle = 60;

Node& ParentOrScene(Ref<Node> parent) {
    return parent ? *parent : World::Get().activeScene();
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
    Retire();
    for (Node* child : children) delete child;
    // All components retire before the first is deleted, so one that is retiring can still reach
    // its siblings.
    for (Component* component : components) component->Retire();
    for (Component* component : components) delete component;
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node* node = new Node(std::move(name));
    node->AttachTo(&ParentOrScene(parent));
    World::Get().Refresh(*node);
    return node;
}

void Node::Describe(Fields& fields) {
    fields.Operation("SetActive", &Node::SetActive);
    fields.Operation("Destroy", [this] { Destroy(this); });
}

std::string_view Node::Tag() const {
    return tagGroup ? tagGroup->tag : std::string_view();
}

void Node::SetTag(std::string_view tag) {
    if (HasTag(tag)) return;
    // Leaves before tagGroup changes and joins after, because both calls are given nothing but the
    // node to find the group by.
    if (activeInTree) World::LeaveGroup(*this);
    tagGroup = tag.empty() ? nullptr : &World::Get().Group(tag);
    if (activeInTree) World::JoinGroup(*this);
}

void Node::SetActive(bool active) {
    // The new value is stored before Refresh, so a hook that repeats the same call returns here.
    if (std::exchange(activeSelf, active) == active) return;
    BumpTreeRevision();
    World::Get().Refresh(*this);
}

// ---- Tree

void Node::AttachTo(Node* newParent) {
    if (parent) {
        std::erase(parent->children, this);
        parent->BumpTreeRevision();
    }
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
        parent->BumpTreeRevision();
    }
    MarkWorldStale();
}

// Walks to the top, so a change three levels down raises four counters and a cached result can be
// checked at whichever ancestor it was made for.
void Node::BumpTreeRevision() {
    for (Node* at = this; at != nullptr; at = at->parent) ++at->treeRevision;
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    Node* target = newParent.get();
    if (target == nullptr) {
        // Without a new parent, climbs to the nearest container, the hidden top of the scene.
        for (target = parent; !target->isContainer;) target = target->parent;
    }
    if (target == parent) return;
    // A cycle would keep the walks up the parents from ending.
    if (target == this || target->IsUnder(this)) Fail("\"{}\" cannot be put under itself", name);

    // Read before AttachTo, since afterwards the same calls would measure under the new parent.
    const Vec2 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vec2 worldScale = Scale();
    AttachTo(target);
    if (keep == Keep::World) {
        const Vec2 outer = target->Scale();
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. If the parent's scale
        // is zero on either axis there is no such quotient, and the local scale stays.
        if (outer.x != 0 && outer.y != 0) SetLocalScale(worldScale / outer);
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    // Recorded poses are relative to the old parent, and the setters above may just have recorded
    // one. Setting placedInStep keeps later moves in this step from recording again.
    positionBefore.step = rotationBefore.step = -1;
    if (Time::InFixedStep()) placedInStep = Time::Step();
    World::Get().Refresh(*this);
}

bool Node::IsUnder(Ref<Node> ancestor) const {
    for (const Node* at = parent; at != nullptr; at = at->parent) {
        if (ancestor == at) return true;
    }
    return false;
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

// Needs a parent. The node is taken out first, so the count no longer includes it: moving A to 5
// in A, B, C clamps to 2 and gives B, C, A.
void Node::SetSiblingIndex(int index) {
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin() + Clamp(index, 0, parent->ChildCount()), this);
    parent->BumpTreeRevision();
}

// Each step settles on the first match: for "Wing/Gun", a second Wing is not tried when the first
// has no Gun.
Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::vector<Node*> found = ShallowestNamed(*this, path.substr(0, slash));
    if (found.empty()) return nullptr;
    return slash == path.npos ? found.front() : found.front()->Find(path.substr(slash + 1));
}

void Node::DestroyChildren() {
    for (Node* child : children) Destroy(child);
}

// ---- Components

Component& Node::Add(const TypeInfo& type) {
    // Owned here until the cast succeeds; a type that is no Component throws and the object is
    // freed.
    std::unique_ptr<Object> made(type.create());
    Component& component = dynamic_cast<Component&>(*made);
    component.node = this;
    component.typeInfo = &type;
    components.push_back(static_cast<Component*>(made.release()));
    BumpTreeRevision();
    if (activeInTree) World::Get().Refresh(component);
    return component;
}

Component* Node::FindComponent(Match match) const {
    for (Component* component : components) {
        if (match(component)) return component;
    }
    return nullptr;
}

// Depth first, this node before its children. An inactive child hides its whole subtree from
// ActiveOnly, but the starting node's own state is not tested.
Component* Node::FindComponentBelow(Match match, Search search) const {
    if (Component* own = FindComponent(match)) return own;
    for (const Node* child : children) {
        if (search == Search::ActiveOnly && !child->activeSelf) continue;
        if (Component* found = child->FindComponentBelow(match, search)) return found;
    }
    return nullptr;
}

// ---- Transform

template <class T>
void Node::Remember(BeforeStep<T>& before, T current) {
    // The first change in a step wins: moving from 0 to 1 and then to 2 keeps 0. A change outside
    // a step, or in the step that placed the node, drops the record, so the new pose shows at
    // once.
    if (!Time::InFixedStep() || placedInStep == Time::Step()) {
        before.step = -1;
    } else if (before.step != Time::Step()) {
        before = {current, Time::Step()};
    }
}

void Node::SetLocalPosition(Vec2 value) {
    if (value == position) return;
    Remember(positionBefore, position);
    position = value;
    MarkWorldStale();
}

void Node::SetLocalRotation(float degrees) {
    // Normalized before the comparison, so setting 370 on a node at 10 changes nothing.
    degrees = NormalizeAngle(degrees);
    if (degrees == rotation) return;
    Remember(rotationBefore, rotation);
    rotation = degrees;
    heading = Direction(degrees);
    MarkWorldStale();
}

void Node::SetLocalScale(Vec2 value) {
    // Scale is not recorded, so drawing shows a new one without blending.
    if (value == scale) return;
    scale = value;
    MarkWorldStale();
}

float Node::Rotation() const {
    return parent ? NormalizeAngle(parent->Rotation() + rotation) : rotation;
}

Vec2 Node::Scale() const {
    return parent ? parent->Scale() * scale : scale;
}

void Node::SetPosition(Vec2 value) {
    if (parent == nullptr) return SetLocalPosition(value);
    // Most of what flies hangs under a pool that is neither turned nor scaled.
    const Affine& outer = parent->WorldMatrix();
    // Skips the inverse: with the parent's origin at (10, 0), world (12, 3) is local (2, 3).
    const bool onlyShifted = outer.x == Vec2(1, 0) && outer.y == Vec2(0, 1);
    SetLocalPosition(onlyShifted ? value - outer.origin : outer.Inverse().Point(value));
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

// Turns by headings alone, because the world matrix also carries scale, which would stretch or
// mirror the axis.
Vec2 Node::Right() const {
    Vec2 right = heading;
    for (const Node* at = parent; at != nullptr; at = at->parent) {
        if (at->rotation != 0) right = Affine::From({0, 0}, at->heading, {1, 1}).Vector(right);
    }
    return right;
}

// A stale node's descendants are all stale already, and marked changed: ResetHasChanged brings a node up to
// date, so that the next change above it reaches it again.
void Node::MarkWorldStale() {
    transformChanged = true;
    // Several moves with no read between them walk the subtree once.
    if (std::exchange(worldIsStale, true)) return;
    for (Node* child : children) child->MarkWorldStale();
}

void Node::ResetHasChanged() {
    WorldMatrix();
    transformChanged = false;
}

void Node::RefreshWorld() const {
    const Affine local = Affine::From(position, heading, scale);
    // Brings the ancestors up to date first, so a fresh node has no stale one above it.
    // MarkWorldStale's early return depends on that.
    world = parent ? parent->WorldMatrix() * local : local;
    worldIsStale = false;
}

// A record from an older step fails the comparison, so old records need no clearing.
bool Node::IsBetweenSteps() const {
    return positionBefore.step == Time::Step() || rotationBefore.step == Time::Step() ||
           (parent && parent->IsBetweenSteps());
}

Affine Node::DrawMatrix() const {
    if (!IsBetweenSteps()) return WorldMatrix();

    const float t = Time::StepFraction();
    Vec2 shownPosition = position;
    Vec2 shownHeading = heading;
    // At t = 0.25 a move from (0, 0) to (1, 0) is drawn at (0.25, 0), while one to (3, 0) is drawn
    // at its end.
    if (positionBefore.step == Time::Step() && Distance(positionBefore.value, position) < kJumpDistance) {
        shownPosition = Lerp(positionBefore.value, position, t);
    }
    if (rotationBefore.step == Time::Step() &&
        std::abs(DeltaAngle(rotationBefore.value, rotation)) < kJumpAngle) {
        shownHeading = Direction(LerpAngle(rotationBefore.value, rotation, t));
    }
    // Uses the parent's drawn pose, so a child stays fixed to a parent that is itself being
    // blended.
    return parent->DrawMatrix() * Affine::From(shownPosition, shownHeading, scale);
}

// ---- Making and destroying

Object* detail::Copy(Node& root, Object& wanted, Ref<Node> parent, const Placement* placement) {
    return World::Get().Copy(root, wanted, ParentOrScene(parent), placement);
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) {
    return static_cast<Node*>(detail::Copy(*original, *original, parent, nullptr));
}

Ref<Node> Instantiate(Ref<Node> original, const Placement& placement, Ref<Node> parent) {
    return static_cast<Node*>(detail::Copy(*original, *original, parent, &placement));
}

void Destroy(Ref<Node> node) {
    if (node) World::Get().Doom(*node);
}

void Destroy(Ref<Node> node, float seconds) {
    if (node) World::Get().DoomAt(*node, Time::Now() + seconds);
}

}  // namespace qm
