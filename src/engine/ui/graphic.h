#pragma once

#include <array>
#include <optional>

#include "engine/tween/visual.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget.h"

namespace qm {

// A widget that paints its rectangle in a colour. Subclasses may build any mesh they like in DrawMesh.
class Graphic : public Widget, public Visual {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const DrawState& state) final;

    Color color() const override { return ownColor.value_or(kWhite); }
    void SetColor(Color color) override { ownColor = color; }
    // Colours the mesh by height, in place of the colour.
    void SetGradient(Color top, Color bottom) { gradient = {top, bottom}; }
    void ClearGradient() { gradient.reset(); }

protected:
    // `color` has everything above this node mixed in.
    virtual void DrawMesh(DrawList& list, const DrawState& state, Color color) = 0;

    std::optional<ThemeColor> ownColor;

private:
    std::optional<std::array<ThemeColor, 2>> gradient;
};

}  // namespace qm
