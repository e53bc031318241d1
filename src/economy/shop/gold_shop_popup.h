#pragma once

#include <vector>

#include "data/game_currency.h"
#include "engine/prelude.h"

namespace qm {

class SceneController;
class Text;

// Gold for diamonds, in fixed packages.
class GoldShopPopup : public Component {
public:
    void Describe(Fields& fields) override;

    // Writes the labels, once.
    void UpdateView();
    void OnClickBuyButton(int id);

private:
    void Buy(int id);

    Ref<SceneController> sceneController;
    std::vector<GameCurrency> goldValue;
    std::vector<GameCurrency> gemCost;
    std::vector<Ref<Text>> goldValueText;
    std::vector<Ref<Text>> gemCostText;
    bool updated = false;
};

}  // namespace qm
