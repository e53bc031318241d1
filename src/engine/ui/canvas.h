#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/widget.h"

namespace qm {

// The top of a tree of UI nodes, which it lays over the screen and draws in order. A canvas inside another
// keeps its place in the layout, but is drawn and touched at its own sorting order, and no mask above it
// applies.
class Canvas final : public Renderer {
public:
    Canvas() : Renderer(SortingLayer::UI) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list, const Affine& view) override;
    bool DrawsDescendants() const override { return true; }

    // The highest canvas at or above a node.
    static Ref<Canvas> Outermost(const Node& node);
    // Every frame does this before drawing; call it to read the position of a node that has just been moved.
    static void LayOutAll();
    // For an outermost canvas.
    void LayOut();

private:
    Ref<UiRect> rect;
};

// A UI node as it stands on the screen.
struct ShownNode {
    Node* node;
    Rect bounds;  // In the node's own space.
    Rect clip;    // In screen space.
    float opacity;
    bool takesTouches;

    bool Contains(Vec2 screenPoint) const;
};

// Every node with a rectangle on every canvas, from back to front.
std::vector<ShownNode> ShownNodes();
// The frontmost node at a point that takes touches, or empty.
Ref<Node> HitTest(Vec2 screenPoint);
Ref<Node> HitTest(const std::vector<ShownNode>& shown, Vec2 screenPoint);

}  // namespace qm
