#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class PlaneCardGift;
class Text;

// The cell of one first-clear reward.
class ItemFirstWin : public Component {
public:
    void Describe(Fields& fields) override;

    // A box shows no amount.
    void setData(Picture icon, int amount, bool boxGift);
    // Without `reward` the cell is marked as already taken.
    void setData(Picture icon, int amount, bool reward, bool boxGift);
    void UpdateCardPlane(Ref<PlaneCardGift> gift, bool reward);

    Ref<Image> itemThump;
    Ref<Text> itemValue;
    Ref<Node> boxTransform;
    Ref<Node> hightlightFx;

private:
    Ref<Node> rewardedObj;
    Ref<Image> itemThumpRewarded;
    Ref<Image> planeSprite;  // Its parent is the whole card.
    Ref<Text> cardNumber;
};

}  // namespace qm
