#pragma once

#include "data/enums.h"
#include "engine/base/ordered_map.h"
#include "engine/prelude.h"
#include "engine/render/picture.h"

namespace qm {

class Image;
class Text;
class UIController;

// What the first shortage of a currency offers.
struct InAppPackage {
    Picture thumbnail;
    int value = 0;

    void Describe(Fields& fields);
};

using InAppPackageAsType = OrderedMap<GameCurrencyType, InAppPackage>;

// Offers a package of a currency the first time the player lacks it, and answers whether they can now pay.
// It is made for each use and goes when hidden:
//
//     Instantiate(DataManager::Instance().dailyInAppPopupPrefab)->Get<DailyInAppPopup>()->Show(type, price,
//     ...);
class DailyInAppPopup : public Component {
public:
    void Describe(Fields& fields) override;

    // `resultBlock` is answered once, by whichever button hides the popup.
    void Show(GameCurrencyType type, int require, Callback<bool> resultBlock);

private:
    void Answer(bool granted);

    Ref<Text> descriptionText;
    Ref<Image> thumbImage;
    Ref<Text> numberText;
    Ref<Node> doneButton;
    Ref<UIController> panel;
    InAppPackageAsType packages;
    GameCurrencyType type = GameCurrencyType::Gold;
    int require = 0;
    Callback<bool> resultBlock;
    bool answered = false;
};

}  // namespace qm
