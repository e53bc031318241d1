/*
 * Ties clips to the nodes under a root. Bind resolves each track to a channel, which pairs a node
 * with a property, and each event to a call. A channel then reads, blends and writes its property,
 * measured against the rest value it took when it was made. Clips that change the same property of
 * a node share the channel, and with it that rest value.
 */
#include "engine/animation/rig.h"

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "engine/tween/visual.h"

namespace qm {

using enum ClipProperty;

Channel::Channel(Ref<Node> node, ClipProperty property) : node(node), property(property) {
    if (property == alpha || property == color || property == picture) {
        const Ref<Visual> found = Visual::Of(*node);
        if (!found)
            Fail("a clip changes the {} of '{}', which draws nothing", ToString(property), node->name);
        drawn = found.object();
        visual = found.get();
    }
    // Must come before a clip has posed the node, or a posed angle or scale would pass for rest.
    rest = Read();
}

ClipValue Channel::Read() const {
    if (!node || (visual && !drawn)) return rest;
    switch (property) {
        // The offset and not the node's place, so position, x and y rest at 0.
        case position: return {.xy = offset};
        case x: return {.z = offset.x};
        case y: return {.z = offset.y};
        case rotation: return {.z = node->LocalRotation()};
        case scale: return {.xy = node->LocalScale()};
        case alpha: return {.z = visual->alpha()};
        case color: return {{visual->color().r, visual->color().g}, visual->color().b};
        case active: return {.z = node->IsActiveSelf() ? 1.0f : 0.0f};
        case picture: break;
    }
    return {};
}

void Channel::Write(ClipValue value) {
    if (!node || (visual && !drawn)) return;
    switch (property) {
        case position: return Displace(value.xy);
        case x: return Displace({value.z, 0});
        case y: return Displace({0, value.z});
        case rotation: return node->SetLocalRotation(value.z);
        case scale: return node->SetLocalScale(value.xy);
        case alpha: return visual->SetAlpha(Clamp01(value.z));
        case color: return visual->SetColor({value.xy.x, value.xy.y, value.z, visual->alpha()});
        case active: return node->SetActive(value.z != 0);
        case picture: return;
    }
}

void Channel::Displace(Vec2 newOffset) {
    const Vec2 now = node->LocalPosition();
    for (const int axis : {0, 1}) {
        // Working the origin out afresh every time would let rounding walk it away.
        if (now[axis] != origin[axis] + offset[axis]) origin[axis] = now[axis] - offset[axis];
    }
    offset = newOffset;
    node->SetLocalPosition(origin + offset);
}

ClipValue Channel::Posed(const Clip::Track& track, float time) const {
    const ClipValue keyed = track.ValueAt(time);
    switch (property) {
        case rotation: return {.z = rest.z + keyed.z};
        case scale: return {.xy = rest.xy * keyed.xy};
        default: return keyed;
    }
}

ClipValue Channel::Between(ClipValue from, ClipValue to, float t) const {
    // An active flag has no halfway value, so it switches at once instead of blending.
    if (t >= 1 || property == active) return to;
    return property == rotation ? ClipValue{.z = LerpAngle(from.z, to.z, t)} : Mix(from, to, t);
}

void Channel::ShowPicture(const std::string& name) const {
    if (drawn) visual->ShowPicture(name);
}

void Rig::Bind(Node& root, const Clip& clip) {
    // A clip is known by its address, so it must stay where it is in memory for as long as the rig
    // plays it.
    if (bound.contains(&clip)) return;
    Binding binding;
    for (const Clip::Track& track : clip.tracks) {
        const Ref<Node> node = track.node.empty() ? &root : root.Find(track.node);
        if (!node) Fail("a clip on '{}' animates '{}', which is not there", root.name, track.node);
        int index = 0;
        while (index < Count(channels) && !channels[index].Is(node, track.property)) ++index;
        if (index == Count(channels)) channels.emplace_back(node, track.property);
        // One entry for each track, in the same order, as Playhead::Show uses one index for both
        // lists.
        binding.channels.push_back(index);
    }
    for (const Clip::Event& event : clip.events) {
        const Json text = event.call;
        binding.calls.push_back(Source(text, {.origin = root.name, .scope = &root}).As<WiredCall>());
    }
    // Stored last, so a clip with a node or call that fails to resolve does not count as bound.
    bound[&clip] = std::move(binding);
}

}  // namespace qm
