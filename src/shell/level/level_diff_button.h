#pragma once

#include "engine/scene/component.h"

namespace qm {

class Animator;
class Image;

// The look of a difficulty button: chosen, open or still locked.
class LevelDiffButton : public Component {
public:
    void Describe(Fields& fields) override;

    bool isDisable() const { return disabled; }
    bool isSelected() const { return selected; }
    void SetDisable(bool value);
    void SetSelected(bool value);

private:
    Ref<Image> image;
    Ref<Node> selectImage;
    Ref<Node> lock;
    Ref<Animator> anim;
    bool disabled = false;
    bool selected = false;
};

}  // namespace qm
