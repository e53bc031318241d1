#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/object.h"

namespace qm {

class Node;

// What tweens, clips and skeletons need of a drawn component, be it a sprite, an image, a text or a group.
class Visual {
public:
    // The one that stands for a node: a group if there is one, else the first. Empty when there is none.
    static Ref<Visual> Of(const Node& node);

    virtual bool CoversChildren() const { return false; }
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
