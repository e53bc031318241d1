/*
 * Describes the fields that picture renderers share and changes the picture by name.
 */
#include "engine/render/picture_renderer.h"

namespace qm {

void PictureRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("picture", shownPicture);
    fields.Add("color", tint);
    fields.Add("additive", additive);
    fields.Operation("ShowPicture", [this](const std::string& name) { ShowPicture(name); });
}

void PictureRenderer::ShowPicture(std::string_view name) {
    if (name == shownPicture.name()) return;
    // Named raises on an unknown name before the assignment, so the old picture stays.
    shownPicture = Picture::Named(name);
    OnPictureChanged();
}

}  // namespace qm
