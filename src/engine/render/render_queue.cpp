/*
 * Draws a frame, or one subtree, by sorting renderers and having each add its shadow and itself to
 * a draw list. The queue's own array is in no drawing order, since removal moves its last entry;
 * Sorted orders a copy for each drawing. Both ways of drawing share Sorted and DrawSorted, and
 * differ in where the renderers, view and clip come from.
 */
#include "engine/render/render_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/base/run_state.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace qm {
namespace {

bool IsDrawnByAnother(const Renderer& renderer, const std::vector<const Renderer*>& hosts) {
    if (renderer.DrawsDescendants()) return false;
    // The walk begins at the renderer's own node, so one beside a host on the same node counts as
    // drawn by it too.
    for (const Node* at = renderer.node; at != nullptr; at = at->Parent().get()) {
        for (const Renderer* host : hosts) {
            if (host->node == at) return true;
        }
    }
    return false;
}

// A canvas fills the screen; everything else stays within `worldClip`.
void DrawSorted(const std::vector<Renderer*>& renderers, DrawList& list, const Affine& view, Rect worldClip) {
    const auto draw = [&](Renderer& renderer, void (Renderer::*step)(DrawList&, const Affine&)) {
        list.PushClip(renderer.DrawsDescendants() ? list.clip() : worldClip);
        Guard("drawing", [&] { (renderer.*step)(list, view); });
        list.PopClip();
    };
    // Each run of one sorting layer puts down its shadows before its bodies, so no shadow darkens
    // a neighbour in the layer: A and B in layer 0 and C in 1 give shadows A, B, bodies A, B, then
    // shadow C, body C.
    for (auto first = renderers.begin(); first != renderers.end();) {
        const auto last = std::find_if(first, renderers.end(), [&](const Renderer* renderer) {
            return renderer->sortingLayer() != (*first)->sortingLayer();
        });
        for (auto at = first; at != last; ++at) draw(**at, &Renderer::DrawShadow);
        for (auto at = first; at != last; ++at) draw(**at, &Renderer::Draw);
        first = last;
    }
}

}  // namespace

void RenderQueue::Add(Renderer& renderer) {
    Remove(renderer);
    renderer.queueSlot = static_cast<std::uint32_t>(renderers.size());
    renderer.enableTicket = ++tickets;
    renderers.push_back(&renderer);
}

void RenderQueue::Remove(Renderer& renderer) {
    // A slot may be stale and belong to another renderer by now, so the entry must match as well.
    if (renderer.queueSlot >= renderers.size() || renderers[renderer.queueSlot] != &renderer) return;
    // The last entry fills the gap: removing A from A, B, C leaves C, B, with C's slot now 0.
    renderers.back()->queueSlot = renderer.queueSlot;
    renderers[renderer.queueSlot] = renderers.back();
    renderers.pop_back();
    renderer.enableTicket = 0;
}

std::vector<Renderer*> RenderQueue::Sorted(std::vector<Renderer*> renderers) {
    std::vector<const Renderer*> hosts;
    // Taken before the hidden ones are erased, so a hidden host still keeps its descendants from
    // being drawn by themselves.
    std::copy_if(renderers.begin(), renderers.end(), std::back_inserter(hosts),
                 [](const Renderer* renderer) { return renderer->DrawsDescendants(); });
    std::erase_if(renderers, [&](const Renderer* renderer) {
        return !renderer->visible() || IsDrawnByAnother(*renderer, hosts);
    });
    // On equal layer and order, the one added later is drawn later, thus on top.
    std::sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        return std::tie(a->layer, a->order, a->enableTicket) < std::tie(b->layer, b->order, b->enableTicket);
    });
    return renderers;
}

void DrawFrame(DrawList& list) {
    list.Clear();
    const Ref<Camera> camera = Camera::Main();
    const Rect worldClip = camera ? camera->ScreenRect() : list.clip();
    if (camera) list.Quad({}, {}, worldClip, camera->background);
    DrawSorted(RenderQueue::Sorted(RunState<RenderQueue>().live()), list,
               camera ? camera->View() : Camera::DefaultView(), worldClip);
}

void DrawSubtree(const Node& root, DrawList& list, const Affine& view) {
    std::vector<Renderer*> renderers;
    for (const Ref<Renderer> renderer : root.GetAllInChildren<Renderer>()) {
        if (renderer->IsLive()) renderers.push_back(renderer.get());
    }
    DrawSorted(RenderQueue::Sorted(std::move(renderers)), list, view, list.clip());
}

void PreloadArt(const Node& root) {
    if (Engine::IsHeadless()) return;
    for (const Ref<Renderer> renderer : root.GetAllInChildren<Renderer>(Search::IncludeInactive))
        renderer->Preload();
}

}  // namespace qm
