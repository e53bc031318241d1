#include "engine/render/renderer.h"

#include "engine/base/run_state.h"
#include "engine/render/render_queue.h"

namespace qm {

// The queue must not keep a dangling pointer, even if an error cut the disable hook short.
Renderer::~Renderer() {
    if (enableTicket != 0) RunState<RenderQueue>().Remove(*this);
}

void Renderer::Describe(Fields& fields) {
    fields.Add("sortingLayer", layer);
    fields.Add("sortingOrder", order);
    fields.Add("visible", shown);
    fields.Operation("SetVisible", &Renderer::SetVisible);
}

void Renderer::OnEnable() {
    RunState<RenderQueue>().Add(*this);
}

void Renderer::OnDisable() {
    RunState<RenderQueue>().Remove(*this);
}

Affine Renderer::ToScreen(const Affine& view) const {
    return view * node->DrawMatrix();
}

}  // namespace qm
