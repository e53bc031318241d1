#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace qm {

// A toggle with a caption, and a highlight that is independent of whether it is on.
class MyToggle : public Toggle {
public:
    void Describe(Fields& fields) override;

    bool isHighlight() const { return highlighted; }
    void SetHighlight(bool value);

    Ref<Text> mainText;
    Ref<Image> backgroundImage;

private:
    Ref<Image> highlightImage;
    bool highlighted = false;
};

}  // namespace qm
