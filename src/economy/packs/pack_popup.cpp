#include "economy/packs/pack_popup.h"

#include "core/util/display_format.h"
#include "data/data_manager.h"
#include "data/offers/iap_data.h"
#include "data/rewards/gifts.h"
#include "economy/packs/reward_line.h"
#include "engine/ui/text.h"

namespace qm {

QM_REGISTER(PackPopup);

void PackPopup::Describe(Fields& fields) {
    fields.Require("iapPackName", iapPackName);
    fields.Add("itemTexts", itemTexts);
    fields.Add("itemPanels", itemPanels);
    fields.Add("textNonSale", textNonSale);
    fields.Add("bestSaleGameobject", bestSaleGameobject);
    fields.Add("textValueOld", textValueOld);
    fields.Operation("GoldPackUpdateView", &PackPopup::GoldPackUpdateView);
    fields.Operation("GemPackUpdateView", &PackPopup::GemPackUpdateView);
    fields.Operation("SpecialShopUpdateView", &PackPopup::SpecialShopUpdateView);
    fields.Operation("PackUpdateView", &PackPopup::PackUpdateView);
}

const IAPData& PackPopup::Record() const {
    return *DataManager::Instance().iapPack.at(iapPackName);
}

void PackPopup::GoldPackUpdateView() {
    ShowAmount(Record().gold.value, Record().gold.orgValue);
}

void PackPopup::GemPackUpdateView() {
    ShowAmount(Record().gem.value, Record().gem.orgValue);
}

// The card's name and picture say what the amount is of. The old amount shows only where the sale gives more
// than before.
void PackPopup::ShowAmount(int value, int orgValue) {
    itemTexts.at(0)->SetText(ToFullNumberString(value));
    if (orgValue >= value || !textValueOld) return;
    textValueOld->SetText(ToFullNumberString(orgValue));
    textValueOld->node->SetActive(true);
    if (bestSaleGameobject) bestSaleGameobject->SetActive(true);
    if (textNonSale) textNonSale->SetActive(false);
}

void PackPopup::SpecialShopUpdateView() {
    // Its boosters come in equal numbers, which its story says.
    if (iapPackName == IAPPackName::SupplyPack) return;
    const Gifts gifts = Record().RewardGiftTable();
    for (int i = 0; i < Count(gifts); ++i) {
        if (i >= Count(itemTexts)) break;
        if (const std::optional<std::string> line = RewardLine(gifts[i])) itemTexts[i]->SetText(*line);
        if (i < Count(itemPanels)) itemPanels[i]->SetActive(true);
    }
}

void PackPopup::PackUpdateView() {
    const Gifts now = Record().RewardGiftTable();
    const Gifts daily = Record().DailyRewardGiftTable();
    for (int i = 0; i < Count(now) + Count(daily); ++i) {
        const bool isDaily = i >= Count(now);
        if (i < Count(itemTexts))
            if (const std::optional<std::string> line = RewardLine(isDaily ? daily[i - Count(now)] : now[i]))
                itemTexts[i]->SetText(isDaily ? DailyRewardLine(*line) : *line);
        if (i < Count(itemPanels)) itemPanels[i]->SetActive(true);
    }
}

QM_REGISTER(ShopUpdateView);

void ShopUpdateView::Describe(Fields& fields) {
    fields.Add("specialpack", specialpack);
    fields.Add("goldPack", goldPack);
    fields.Add("gemPack", gemPack);
    fields.Add("fullPack", fullPack);
}

void ShopUpdateView::OnEnable() {
    if (updateView) return;
    for (const Ref<PackPopup>& card : specialpack) card->SpecialShopUpdateView();
    for (const Ref<PackPopup>& card : goldPack) card->GoldPackUpdateView();
    for (const Ref<PackPopup>& card : gemPack) card->GemPackUpdateView();
    for (const Ref<PackPopup>& card : fullPack) card->PackUpdateView();
    updateView = true;
}

}  // namespace qm
