/*
 * Exposes a label's text, style and paint as fields, and draws it with DrawText, scaled from UI
 * units to world units.
 */
#include "engine/text/world_text.h"

#include "engine/render/picture.h"

namespace qm {

QM_REGISTER(WorldText);

void WorldText::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("text", shownText);
    fields.Add("size", style.size);
    fields.Add("align", style.align);
    fields.Add("color", paint.color);
    fields.Add("outline", paint.outline);
    fields.Add("outlineColor", paint.outlineColor);
    fields.Operation("SetText", &WorldText::SetText);
}

void WorldText::Draw(DrawList& list, const Affine& view) {
    const Affine toWorldUnits = Affine::From({0, 0}, {1, 0}, Vec2(1 / kUnitsPerWorldUnit));
    // The box is empty, so `align` decides whether the text starts at, centres on or ends at the
    // object's origin.
    DrawText(list, ToScreen(view) * toWorldUnits, {}, shownText, style, paint);
}

}  // namespace qm
