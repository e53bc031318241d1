/*
 * Draws a subclass's mesh in the tinted colour, or shades it afterwards with a gradient.
 */
#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"

namespace qm {

void Graphic::Describe(Fields& fields) {
    fields.Add("color", ownColor);
    fields.Add("gradient", gradient);
    fields.Operation("SetAlpha", [this](float alpha) { SetAlpha(alpha); });
}

void Graphic::Draw(DrawList& list, const DrawState& state) {
    if (color().a <= 0) return;
    const int firstVertex = Count(list.vertices());
    // With a gradient the mesh is drawn white, keeping only the colour's alpha, and Shade then
    // colours the vertices added since `firstVertex`.
    DrawMesh(list, state, state.tint * (gradient ? kWhite.WithAlpha(color().a) : color()));
    if (gradient) list.Shade(firstVertex, gradient->front(), gradient->back());
}

}  // namespace qm
