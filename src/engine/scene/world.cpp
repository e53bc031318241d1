/*
 * Keeps the node tree and turns changes of flags, parents and lifetime into component hooks.
 * Refresh compares the state that a subtree should have with the one it has, marks the difference
 * and runs the hooks for it; copying and destroying nodes go through it too. Tick runs the start
 * hooks that are due and then passes over one list of live components. Doomed objects wait in
 * queues until EndFrame destroys them, frees finished routines and closes holes in the tick lists.
 * Hooks may call back into all of this, which is why flags are set before the hooks they guard.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/prefetch.h"
#include "engine/base/run_state.h"
#include "engine/scene/scheduler.h"

namespace qm {
namespace {

// A ticking hook reads the fields that follow its component's own, so a pass brings in this much of each; the
// types that tick by the thousand put what their hooks read first.
constexpr size_t kTickedBytes = 2 * kCacheLine;

// A hook that throws is reported under its component's name and the caller goes on, so one failure
// does not end a pass over the others.
void Call(Component& component, const char* hookName, auto call) {
    try {
        std::invoke(call, component);
    } catch (const std::exception& error) {
        Errors::Report(
            fmt::format("{}::{} of \"{}\"", TypeName(typeid(component)), hookName, component.node->name),
            error);
    }
}

}  // namespace

World& World::Get() {
    return RunState<World>();
}

World::World() : topNode(MakeContainer("")), templatesNode(MakeContainer("")) {
    // Set by hand, because Refresh counts a node without a parent as inactive. The templates node
    // stays off, so no hooks run for what is kept below it.
    topNode->activeSelf = topNode->activeInTree = true;
    for (Ref<Node>* container : {&lastingNode, &active}) {
        *container = &AddScene("");
        (*container)->activeSelf = (*container)->activeInTree = true;
    }
}

std::unique_ptr<Node> World::MakeContainer(std::string name) {
    std::unique_ptr<Node> container(new Node(std::move(name)));
    container->isContainer = true;
    container->activeSelf = false;
    return container;
}

Node& World::AddScene(std::string name) {
    Node* scene = MakeContainer(std::move(name)).release();
    scene->AttachTo(topNode.get());
    return *scene;
}

// ---- Copying

Object* World::Copy(Node& root, Object& wanted, Node& parent, const Placement* placement) {
    Relinker relinker;
    std::unique_ptr<Node> owned(CopyStructure(root, relinker));
    // Fields wait until the whole structure exists, so that a reference to any node or component
    // inside the original can be led to its counterpart, whichever of the two comes first.
    CopyFields(root, *owned, relinker);

    Node& copy = *owned.release();
    copy.AttachTo(&parent);
    if (placement) copy.SetPosition(placement->position);
    if (placement && placement->rotation) copy.SetRotation(*placement->rotation);
    // The first hooks of the copy run here, when its fields are filled and it stands in its final
    // place.
    Refresh(copy);
    return relinker.CopyOf(&wanted);
}

Node* World::CopyStructure(const Node& original, Relinker& relinker) {
    Node* copy = new Node(original.name);
    relinker.Add(&original, copy);
    copy->layer = original.layer;
    // Only noted, not joined: Mark enters the node in the group once it becomes active.
    copy->tagGroup = original.tagGroup;
    copy->activeSelf = original.activeSelf;
    copy->position = original.position;
    copy->heading = original.heading;
    copy->rotation = original.rotation;
    copy->scale = original.scale;
    for (const Component* component : original.components) {
        Component& added = copy->Add(*component->typeInfo);
        added.enabledFlag = component->enabledFlag;
        relinker.Add(component, &added);
    }
    for (const Node* child : original.children) CopyStructure(*child, relinker)->AttachTo(copy);
    return copy;
}

// Originals and copies are paired by index, which relies on CopyStructure adding components and
// children in the original's order.
void World::CopyFields(const Node& original, Node& copy, const Relinker& relinker) {
    for (size_t i = 0; i < original.components.size(); ++i) {
        Fields from;
        Fields to;
        original.components[i]->Describe(from);
        copy.components[i]->Describe(to);
        for (size_t k = 0; k < to.entries().size(); ++k) {
            const Fields::Entry& entry = to.entries()[k];
            entry.kind->assign(entry.field, from.entries().at(k).field);
            // The plain assignment may have brought over a reference into the original, so
            // relinking has to come after it.
            entry.kind->relink(entry.field, relinker);
        }
    }
    for (size_t i = 0; i < original.children.size(); ++i) {
        CopyFields(*original.children[i], *copy.children[i], relinker);
    }
}

// ---- Activation

void World::Refresh(Node& node) {
    const bool wanted = node.activeSelf && !node.dying && node.parent && node.parent->activeInTree;
    if (wanted == node.activeInTree) return;

    // All flags change first, so that every hook sees the whole subtree in its new state.
    const size_t first = batch.size();
    // Nested calls share the batch as a stack. If this call holds places 0 to 4 and a hook
    // switches on two more components, those take 5 and 6 and are cut off again before the hook
    // returns. The loops below use indexes because such growth can reallocate the batch.
    Mark(node, wanted);
    const size_t last = batch.size();
    if (wanted) {
        // An insertion sort: stable, free of allocation, and with nothing to do in the usual case.
        const auto byOrder = [](Component* a, Component* b) {
            return a->typeInfo->order < b->typeInfo->order;
        };
        // Orders 0, 5, 0 become 0, 0, 5: the last one is rotated in behind its equal. In a sorted
        // batch the upper bound is the element's own place and the rotation moves nothing.
        for (auto at = batch.begin() + first; at != batch.end(); ++at) {
            std::rotate(std::upper_bound(batch.begin() + first, at, *at, byOrder), at, at + 1);
        }
        // Every create hook of the subtree runs before the first enable hook, so OnEnable can
        // count on its neighbours having been created, unless a hook switched them off meanwhile.
        for (size_t i = first; i < last; ++i) Create(*batch[i]);
    }
    for (size_t i = first; i < last; ++i) Sync(*batch[i]);
    batch.resize(first);
}

void World::Refresh(Component& component) {
    Create(component);
    Sync(component);
}

void World::Mark(Node& node, bool active) {
    node.activeInTree = active;
    if (active) {
        node.placedInStep = Time::InFixedStep() ? Time::Step() : -1;
        node.positionBefore.step = node.rotationBefore.step = -1;
        JoinGroup(node);
    } else {
        LeaveGroup(node);
    }
    // A node that comes and goes, such as a bullet, has not been seen for a while: its components are asked
    // for together rather than waited for one by one.
    for (const Component* component : node.components) Prefetch(component);
    for (Component* component : node.components) {
        // Routines end with the activity of their node; they are not picked up again when it
        // returns.
        if (!active) component->StopAllRoutines();
        batch.push_back(component);
    }
    for (Node* child : node.children) {
        // A child whose own flag is off stays as it is, with everything below it.
        if (child->activeSelf && child->activeInTree != active) Mark(*child, active);
    }
}

void World::Create(Component& component) {
    if (component.createdFlag || !component.node->activeInTree) return;
    // Set before the call, so that OnCreate runs once even if it throws or switches its own node
    // off and on.
    component.createdFlag = true;
    Call(component, "OnCreate", &Component::OnCreate);
}

// Earlier hooks may have changed anything, so the wanted state is worked out anew for each component.
void World::Sync(Component& component) {
    const bool live = component.enabledFlag && component.createdFlag && !component.destroyedFlag &&
                      component.node->activeInTree;
    if (live == component.liveFlag) return;
    // Set before the hooks, so that a nested Sync from one of them finds the work done and does
    // not repeat it.
    component.liveFlag = live;

    for (int hook = 0; hook < Component::kTickHooks; ++hook) {
        if (!component.Has(static_cast<Hook>(hook))) continue;
        TickList& list = ticks[hook];
        if (live) {
            component.tickSlots[hook] = static_cast<uint32_t>(list.components.size());
            list.components.push_back(&component);
        } else {
            // The slot is emptied rather than erased, as a pass may be walking this list by index
            // right now and the other components' slots must stay true.
            list.components[component.tickSlots[hook]] = nullptr;
            ++list.holes;
        }
    }
    if (live) {
        if (!component.startedFlag) unstarted.push_back(&component);
        Call(component, "OnEnable", &Component::OnEnable);
    } else {
        Call(component, "OnDisable", &Component::OnDisable);
    }
}

// ---- Tags

TagGroup& World::Group(std::string_view tag) {
    auto found = groups.find(tag);
    if (found == groups.end()) {
        found = groups.emplace(tag, TagGroup{}).first;
        // The view points at the map's own key, which stays put as the map grows. Nodes can keep
        // pointers to their group for the same reason.
        found->second.tag = found->first;
    }
    return found->second;
}

void World::JoinGroup(Node& node) {
    if (node.tagGroup == nullptr) return;
    node.tagSlot = static_cast<uint32_t>(node.tagGroup->nodes.size());
    node.tagGroup->nodes.push_back(&node);
}

// The last node fills the gap, so leaving costs the same for any size but does not keep the order:
// A, B, C without A is C, B. The slot of the moved node has to follow, or its own leaving would
// remove another.
void World::LeaveGroup(Node& node) {
    if (node.tagGroup == nullptr) return;
    std::vector<Node*>& nodes = node.tagGroup->nodes;
    nodes.back()->tagSlot = node.tagSlot;
    nodes[node.tagSlot] = nodes.back();
    nodes.pop_back();
}

// ---- Ticking

void World::RunStartHooks() {
    // A start hook may bring up further components. They gather in the emptied list and are
    // started by the next round, before this returns.
    while (!unstarted.empty()) {
        std::vector<Ref<Component>> due = std::exchange(unstarted, {});
        std::erase_if(due, [](Ref<Component> component) { return !component; });
        std::ranges::stable_sort(due, {},
                                 [](Ref<Component> component) { return component->typeInfo->order; });
        for (const Ref<Component> component : due) {
            // A component switched off before its start is dropped here, and Sync queues it again
            // when it comes back. One that went off and on again is queued twice, and the flag
            // lets only the first entry through.
            if (!component->liveFlag || component->startedFlag) continue;
            component->startedFlag = true;
            Call(*component, "OnStart", &Component::OnStart);
        }
    }
}

void World::Tick(Hook hook) {
    struct Ticker {
        const char* name;
        void (Component::*call)();
    };
    constexpr Ticker kTickers[] = {{"OnFixedStep", &Component::OnFixedStep},
                                   {"OnUpdate", &Component::OnUpdate},
                                   {"OnLateUpdate", &Component::OnLateUpdate}};
    RunStartHooks();

    const Ticker ticker = kTickers[static_cast<int>(hook)];
    // Steps move things; the hooks of a frame mostly look at where they are.
    const bool moves = hook == Hook::FixedStep;
    const std::vector<Component*>& components = ticks[static_cast<int>(hook)].components;
    // Components that go live during the pass land behind the count and wait for the next one,
    // which runs their start hooks first. Indexing also survives a reallocation of the list.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        // Fetched in two stages: finding a node means reading its component, so the component is
        // asked for one distance earlier than the node.
        if (i + 2 * kPrefetchDistance < count) {
            if (const Component* later = components[i + 2 * kPrefetchDistance])
                PrefetchBytes(later, kTickedBytes);
            if (const Component* soon = components[i + kPrefetchDistance]) {
                moves ? soon->node->PrefetchMotion() : soon->node->PrefetchPlace();
            }
        }
        // Read again at the moment of the call, since an earlier hook of this pass may have left a
        // hole here.
        if (components[i]) Call(*components[i], ticker.name, ticker.call);
    }
}

void World::CloseHoles(int hook) {
    // A pass steps over a hole for the price of reading a pointer, and a closing touches every component.
    constexpr size_t kHoleShare = 8;
    TickList& list = ticks[hook];
    // Holes count towards the size: of 80 entries, 9 holes are left alone (72 is below 80) and 10
    // are closed.
    if (list.holes == 0 || list.holes * kHoleShare < list.components.size()) return;
    list.holes = 0;
    uint32_t kept = 0;
    for (Component* component : list.components) {
        if (component == nullptr) continue;
        // Sync empties the slot noted here, so it must move along with the component.
        component->tickSlots[hook] = kept;
        list.components[kept++] = component;
    }
    list.components.resize(kept);
}

void World::Broadcast(const char* hookName, FunctionRef<void(Component&)> call) {
    for (const Ref<Component> component : top().GetAllInChildren<Component>()) {
        // The list was gathered up front; a call may since have switched off a component further
        // on.
        if (component->liveFlag) Call(*component, hookName, call);
    }
}

// ---- Destruction

void World::Doom(Node& node) {
    // The flag keeps a node from being queued twice.
    if (std::exchange(node.doomed, true)) return;
    node.BumpTreeRevision();
    doomedNodes.push_back(&node);
}

void World::EndFrame() {
    std::erase_if(timedDooms, [&](const TimedDoom& doom) {
        if (doom.node && doom.time <= Time::Now()) Doom(*doom.node);
        // An entry goes once its node is gone or doomed, be it by the line above or by an earlier
        // request.
        return !doom.node || doom.node->doomed;
    });
    // Hooks of the dying may doom more.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const Ref<Component> component : std::exchange(doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        // A node may have died with a doomed parent earlier in the same list; its Ref then reads
        // as empty.
        for (const Ref<Node> node : std::exchange(doomedNodes, {})) {
            if (node) DestroyNow(*node);
        }
    }
    Scheduler::Get().Sweep();
    for (int hook = 0; hook < Component::kTickHooks; ++hook) CloseHoles(hook);
}

// With the flag set, Sync can only switch the component off, so OnDisable comes before OnDestroy.
// A component that was never created gets no OnDestroy.
void World::Finish(Component& component) {
    if (std::exchange(component.destroyedFlag, true)) return;
    Sync(component);
    if (component.createdFlag) Call(component, "OnDestroy", &Component::OnDestroy);
    component.StopAllRoutines();
}

void World::DestroyNow(Node& node) {
    // Dying makes Refresh want the node inactive whatever its own flag says, so no hook can switch
    // it on again.
    node.doomed = node.dying = true;
    Refresh(node);
    // The Refresh above has just made the subtree inactive, so a search for active nodes alone
    // would find nothing to finish.
    for (const Ref<Component> component : node.GetAllInChildren<Component>(Search::IncludeInactive)) {
        Finish(*component);
    }
    // The locals of a stopped routine may still point into its owner.
    Scheduler::Get().Sweep();
    node.AttachTo(nullptr);
    delete &node;
}

void World::DestroyNow(Component& component) {
    Finish(component);
    Scheduler::Get().Sweep();
    std::erase(component.node->components, &component);
    component.node->BumpTreeRevision();
    component.Retire();
    delete &component;
}

void World::DestroyEverything() {
    // Newest first, which leaves the lasting services to the end.
    while (!top().children.empty()) DestroyNow(*top().children.back());
    while (!templates().children.empty()) DestroyNow(*templates().children.back());
    // The lasting node has just been destroyed with the rest, and lasting() must still have a node
    // to return.
    lastingNode = &templates();
}

}  // namespace qm
