#pragma once

#include <cstdint>

#include "engine/base/enum.h"
#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace qm {

class DrawList;

// From back to front.
QM_ENUM(SortingLayer, Background, Ground, Clouds, Default, Enemy, Item, PlayerBullet, Player, Effect, Bullet,
        Overlay, UI);

// A component that draws while it is enabled. The frame is drawn by sorting layer, then by sorting order,
// then in the order in which renderers were enabled. Overrides of Describe, OnEnable and OnDisable call
// these.
class Renderer : public Component {
public:
    ~Renderer() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    SortingLayer sortingLayer() const { return layer; }
    void SetSortingLayer(SortingLayer value) { layer = value; }
    int sortingOrder() const { return order; }
    void SetSortingOrder(int value) { order = value; }
    // Hides the drawing and nothing else: animation and particles go on.
    bool visible() const { return shown; }
    void SetVisible(bool value) { shown = value; }

    // `view` takes the node's world space to screen space. Drawing must not change the state of the game.
    virtual void Draw(DrawList& list, const Affine& view) = 0;
    // Called before anything of the same sorting layer is drawn.
    virtual void DrawShadow(DrawList& /*list*/, const Affine& /*view*/) {}

    virtual void Preload() const {}

    // A renderer that says yes, as a canvas does, is the only one to draw the renderers below its node.
    virtual bool DrawsDescendants() const { return false; }

protected:
    explicit Renderer(SortingLayer layer = SortingLayer::Default) : layer(layer) {}

    // From the node's own space to screen space, smoothed between fixed steps.
    Affine ToScreen(const Affine& view) const;

private:
    friend class RenderQueue;

    SortingLayer layer;
    int order = 0;
    bool shown = true;
    std::uint32_t queueSlot = 0;
    std::uint64_t enableTicket = 0;  // zero while it is not in the queue
};

}  // namespace qm
