#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace qm {

class Button;
class Image;
class Text;

// One level's node on the campaign map.
class Level : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLevelData(int index);
    // The current node trades its still picture for a lively one.
    void SetCurrent(bool isCurrent);

    Ref<Button> button;

private:
    Ref<Image> levelImage;
    Ref<Node> currentLook;
    Picture levelUnavailable;
    Ref<Text> levelText;
    Ref<Node> starImage;  // The stars earned, with their number.
    Ref<Text> starNumberText;
    Ref<Node> requiredStar;  // The total of stars that opens the level, with its number.
    Ref<Text> requiredStarText;
    bool isLocked = false;
};

}  // namespace qm
