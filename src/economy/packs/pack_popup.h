#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/prelude.h"

namespace qm {

class IAPData;
class Text;

// A pack's card: lines that say what the pack holds, the old amount of a sale, and the button that grants it.
class PackPopup : public Component {
public:
    void Describe(Fields& fields) override;

    // The four layouts: a gold amount, a diamond amount, a special pack's instant rewards, and everything
    // a pack gives, its daily share included.
    void GoldPackUpdateView();
    void GemPackUpdateView();
    void SpecialShopUpdateView();
    void PackUpdateView();

private:
    const IAPData& Record() const;
    void ShowAmount(int value, int orgValue, const char* unit);
    void SetLine(int index, const std::string& text);

    IAPPackName iapPackName = IAPPackName::StarterPack;
    std::vector<Ref<Text>> itemTexts;
    std::vector<Ref<Node>> itemPanels;
    Ref<Node> textNonSale;
    Ref<Node> bestSaleGameobject;
    Ref<Text> textValueOld;
};

// Writes the shop's cards once, when the shop is first shown: they keep those texts while the shop lives.
class ShopUpdateView : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    std::vector<Ref<PackPopup>> specialpack;
    std::vector<Ref<PackPopup>> goldPack;
    std::vector<Ref<PackPopup>> gemPack;
    std::vector<Ref<PackPopup>> fullPack;
    bool updateView = false;
};

}  // namespace qm
