#pragma once

#include <string_view>

#include "engine/base/color.h"

namespace qm {

// What tweens, clips and skeletons need of a drawn component, be it a sprite, an image, a text or a group.
// They use the first one on a node.
class Visual {
public:
    virtual Color color() const = 0;
    virtual void SetColor(Color color) = 0;
    // Shows the named picture, or none for an empty name. Kinds without a picture ignore it.
    virtual void ShowPicture(std::string_view /*name*/) {}

    float alpha() const { return color().a; }
    void SetAlpha(float alpha) {
        Color faded = color();
        faded.a = alpha;
        SetColor(faded);
    }

protected:
    ~Visual() = default;
};

}  // namespace qm
