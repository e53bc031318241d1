/*
 * Fills the shop's cards from the pack records. ShopUpdateView walks four lists of cards once and
 * calls on each card the view that belongs to its list; the view reads the card's record through
 * iapPackName and writes its lines. SpecialLine and FullLine word the same gifts differently for
 * two kinds of card, and an empty result from either leaves the text already on the card. A card
 * must be in the right list, as the views read different parts of the record.
 */
#include "economy/packs/pack_popup.h"

#include "data/data_manager.h"
#include "data/offers/iap_data.h"
#include "data/rewards/gifts.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "hangar/pets/pet_progress.h"
#include "hangar/planes/plane_progress.h"

namespace qm {
namespace {

using enum GameCurrencyType;

// The gift's type number is used directly as the plane's number, so the two numberings have to
// agree.
std::string PlaneName(GiftPlaneType type) {
    return PlaneProgress(static_cast<int>(type)).name();
}

std::string BoxLine(const BoxGift& box) {
    return ToUpper(std::to_string(box.reward.amount) + " " + std::string(ToString(box.reward.type)) + " BOX");
}

std::string PetLine(const PetGift& pet) {
    return ToUpper(" " + Localize(PetProgress(static_cast<int>(pet.reward.type)).NameTerm()));
}

// A special card's line for a reward, or nothing where the line keeps its text.
std::optional<std::string> SpecialLine(const Ref<Giftable>& gift) {
    if (const Ref<MoneyGift> money = gift.As<MoneyGift>()) {
        const GameCurrencyType type = money->reward.type;
        if (type != Energy && type != Diamond && type != Gold) return std::nullopt;
        return ToUpper(std::to_string(money->reward.value) + " " + std::string(ToString(type)));
    }
    if (const Ref<BoxGift> box = gift.As<BoxGift>()) return BoxLine(*box);
    if (const Ref<PlaneGift> plane = gift.As<PlaneGift>())
        return ToUpper(PlaneName(plane->reward.type) + " PLANE");
    if (const Ref<PetGift> pet = gift.As<PetGift>()) return PetLine(*pet);
    if (const Ref<MaxEnergyGift> cap = gift.As<MaxEnergyGift>())
        return ToUpper(" " + cap->Total() + " MAX ENERGY");
    // Plane cards end here as well; only FullLine has words for them.
    return std::nullopt;
}

// Total supplies the count: with a Total of 5, a Unique gift reads 5, the plane's name and SHIP
// CARDS.
std::string CardLine(const PlaneCardGift& cards) {
    switch (cards.cardType) {
        case CardType::Random: return ToUpper(cards.Total() + "  RANDOM SHIP CARDS");
        case CardType::Unique:
            return ToUpper(cards.Total() + " " + PlaneName(cards.typePlane) + " SHIP CARDS");
        case CardType::Mutil: return ToUpper(cards.Total() + "  MULTICARD");
    }
    return cards.Total();
}

// A full card's line for a reward, or nothing where the line keeps its text.
std::optional<std::string> FullLine(const Ref<Giftable>& gift) {
    if (const Ref<MoneyGift> money = gift.As<MoneyGift>()) {
        const GameCurrencyType type = money->reward.type;
        const std::string amount = std::to_string(money->reward.value);
        // Answered before the check below, because diamonds are called gems on these cards;
        // SpecialLine uses the currency's own name.
        if (type == Diamond) return amount + " GEMS";
        if (type != Energy && type != Gold) return std::nullopt;
        return ToUpper(amount + " " + std::string(ToString(type)));
    }
    if (const Ref<BoxGift> box = gift.As<BoxGift>()) return BoxLine(*box);
    if (const Ref<PlaneGift> plane = gift.As<PlaneGift>())
        return ToUpper(PlaneName(plane->reward.type) + " AIRCRAFT");
    if (const Ref<PetGift> pet = gift.As<PetGift>()) return PetLine(*pet);
    if (const Ref<MaxEnergyGift> cap = gift.As<MaxEnergyGift>())
        return ToUpper(cap->Total() + "  MAX ENERGY");
    if (const Ref<PlaneCardGift> cards = gift.As<PlaneCardGift>()) return CardLine(*cards);
    return std::nullopt;
}

}  // namespace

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

// The pack named by iapPackName must have an entry in iapPack; the result refers to the stored
// record, not to a copy.
const IAPData& PackPopup::Record() const {
    return *DataManager::Instance().iapPack.at(iapPackName);
}

void PackPopup::GoldPackUpdateView() {
    ShowAmount(Record().gold.value, Record().gold.orgValue, " G");
}

void PackPopup::GemPackUpdateView() {
    ShowAmount(Record().gem.value, Record().gem.orgValue, " GEM");
}

// The old amount shows only where the sale gives more than before.
void PackPopup::ShowAmount(int value, int orgValue, const char* unit) {
    itemTexts.at(0)->SetText(std::to_string(value) + unit);
    // With 1200 now and 1000 before, the old amount and the sale badge appear. With equal amounts,
    // or no text for the old one, the sale marks stay as they are.
    if (orgValue >= value || !textValueOld) return;
    textValueOld->SetText(std::to_string(orgValue) + unit);
    textValueOld->node->SetActive(true);
    if (bestSaleGameobject) bestSaleGameobject->SetActive(true);
    if (textNonSale) textNonSale->SetActive(false);
}

void PackPopup::SpecialShopUpdateView() {
    const Gifts gifts = Record().RewardGiftTable();
    if (iapPackName == IAPPackName::SupplyPack) {
        // Its boosters come in equal numbers, so one line says it all.
        if (!gifts.empty() && !itemTexts.empty())
            itemTexts[0]->SetText(std::to_string(Record().preitem.at(0).value) + "\nALL BOOSTER");
        return;
    }
    for (int i = 0; i < Count(gifts); ++i) {
        // Ends the panels along with the texts: four gifts on a card with two texts light two
        // panels at most.
        if (i >= Count(itemTexts)) break;
        if (const std::optional<std::string> line = SpecialLine(gifts[i])) itemTexts[i]->SetText(*line);
        if (i < Count(itemPanels)) itemPanels[i]->SetActive(true);
    }
}

void PackPopup::PackUpdateView() {
    Gifts gifts = Record().RewardGiftTable();
    // Daily shares follow the instant rewards, so with two instant gifts the first daily one lands
    // in the third line.
    for (const Ref<Giftable>& daily : Record().DailyRewardGiftTable()) gifts.push_back(daily);
    for (int i = 0; i < Count(gifts); ++i) {
        // Texts and panels run out separately here: with four gifts, two texts and four panels,
        // all four panels light up.
        if (i < Count(itemTexts))
            if (const std::optional<std::string> line = FullLine(gifts[i])) itemTexts[i]->SetText(*line);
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
    // Filled once per component; later showings keep the lines, so a record changed afterwards is
    // not redrawn from here.
    if (updateView) return;
    for (const Ref<PackPopup>& card : specialpack) card->SpecialShopUpdateView();
    for (const Ref<PackPopup>& card : goldPack) card->GoldPackUpdateView();
    for (const Ref<PackPopup>& card : gemPack) card->GemPackUpdateView();
    for (const Ref<PackPopup>& card : fullPack) card->PackUpdateView();
    updateView = true;
}

}  // namespace qm
