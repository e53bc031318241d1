#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace qm {

class DrawList;
class Node;
class Renderer;

// Starts the list afresh and draws every live renderer into it, as the main camera sees them.
void DrawFrame(DrawList& list);
// Draws the renderers in and below a node of a canvas, sorted among themselves.
void DrawSubtree(const Node& root, DrawList& list, const Affine& view = {});
// Loads the atlases that a template shows ahead of its first appearance.
void PreloadArt(const Node& root);

// The renderers that are live, and the order in which they draw.
class RenderQueue {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    const std::vector<Renderer*>& live() const { return renderers; }

    // Back to front, without those that are hidden or that another of them draws.
    static std::vector<Renderer*> Sorted(std::vector<Renderer*> renderers);

private:
    std::vector<Renderer*> renderers;
    std::uint64_t tickets = 0;
};

}  // namespace qm
