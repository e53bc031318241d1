#pragma once

#include <span>
#include <vector>

#include "engine/animation/clip.h"

namespace qm {

class Node;
class Visual;

// One property of one node, with the value that it had before any clip touched it.
class Channel {
public:
    Channel(Ref<Node> node, ClipProperty property);

    bool Is(Ref<Node> otherNode, ClipProperty other) const { return node == otherNode && property == other; }

    ClipValue Read() const;
    void Write(ClipValue value);
    // What a track asks for at a time, in the terms of `Read` and `Write`.
    ClipValue Posed(const Clip::Track& track, float time) const;
    ClipValue Between(ClipValue from, ClipValue to, float t) const;
    void ShowPicture(const std::string& picture) const;

    ClipValue rest;

private:
    void Displace(Vec2 newOffset);

    Ref<Node> node;
    Ref<Object> drawn;  // Tells whether `visual` is still there.
    Visual* visual = nullptr;
    ClipProperty property;

    // A position is an offset from wherever layout or code has put the node.
    Vec2 offset{0, 0};
    Vec2 origin{0, 0};
};

// The properties under one node that its clips animate, and the operations that they call.
class Rig {
public:
    // Finds what the clip's tracks and events name, unless it has before. Raises when something is missing.
    void Bind(Node& root, const Clip& clip);
    // Indexes for `channel`, one for each track of a bound clip.
    std::span<const int> ChannelsOf(const Clip& clip) const { return bound.at(&clip).channels; }
    const WiredCall& CallOf(const Clip& clip, int event) const { return bound.at(&clip).calls[event]; }
    Channel& channel(int index) { return channels[index]; }

private:
    struct Binding {
        std::vector<int> channels;
        std::vector<WiredCall> calls;
    };

    std::vector<Channel> channels;
    OrderedMap<const Clip*, Binding> bound;
};

}  // namespace qm
