#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

// A button that lets its user reach its caption and its pictures.
class MyButton : public Button {
public:
    void Describe(Fields& fields) override;

    Ref<Text> mainText;
    Ref<Image> backgroundImage;
    Ref<Image> leftImage;
};

}  // namespace qm
