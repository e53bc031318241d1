#pragma once

#include "data/enums.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

// The cell of every item grid: an icon, texts and three independent overlays. A template gives the parts that
// it has; the screens fill them.
class GameItem : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { UpdateNumberItem(0); }

    // For the cell of a pre-battle item: shows how many the player owns, plus `value`.
    void UpdateNumberItem(int value);

    bool isHighlight() const { return highlighted; }
    bool isSelected() const { return selected; }
    bool isUnavailable() const { return unavailable; }
    virtual void SetHighlight(bool value);
    virtual void SetSelected(bool value);
    // A locked cell also shows its card progress.
    virtual void SetUnavailable(bool value);

    // Makes the cell a placeholder: only its first child, the background, stays.
    void SetgameItemEmtry();

    Ref<Text> mainText;
    Ref<Image> itemImage;
    Ref<Node> contentItem;
    Ref<Node> boxTransform;

    Ref<Node> highlightObject;
    Ref<Node> selectedObject;
    Ref<Node> unavailableObject;

    PreItemType typeItem{};
    Ref<Text> itemNumber;

    Ref<Text> uniqueCardText;
    Ref<Node> cardNumber;
    Ref<Node> cardImg;

    // The face of a plane card, whose parent is the whole card.
    Ref<Image> planeSprite;
    Ref<Text> numberCard;
    Ref<Node> objectHideIncard;

protected:
    // Switches a part that the template may lack.
    static void ShowPart(Ref<Node> part, bool shown);

private:
    bool highlighted = false;
    bool selected = false;
    bool unavailable = false;
};

// The cell of a device, with its level as stars and its grade as a frame.
class GameItemHasStar : public GameItem {
public:
    void Describe(Fields& fields) override;

    // Level 0 is one star; -1 hides stars and frame. With `noItem` the frame is the empty slot for `item`.
    void DisplayStar(int level, DeviceGrade grade, bool noItem = false,
                     DeviceNone item = DeviceNone::SubWeapon);
    void SetNativeImageSize();

    Ref<Image> gradeImage;
    Ref<Text> fusionText;

private:
    std::vector<Ref<Image>> starObjects;
    Ref<Image> starBackground;
};

}  // namespace qm
