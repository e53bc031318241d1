/*
 * Turns a pack's content into the lists of gifts to hand out. The Describe methods and
 * IAPAmount::Read fill the fields, and SaveContent can overwrite them later from JSON text. Both
 * gift tables are built afresh from whatever the fields hold at the moment of the call, so a
 * document counts only if it is laid down before a table is asked for. Gifts are made from value
 * alone; orgValue is read but plays no part in them.
 */
#include "data/offers/iap_data.h"

#include "data/rewards/gifts.h"
#include "engine/base/log.h"

namespace qm {
namespace {

void AddMoney(Gifts& gifts, GameCurrencyType type, IAPAmount amount) {
    if (amount.value > 0) gifts.push_back(MoneyGift::Make(type, amount.value));
}

void AddCards(Gifts& gifts, const std::vector<IAPCard>& cards) {
    for (const IAPCard& card : cards) {
        if (card.value > 0) gifts.push_back(PlaneCardGift::Make(card.typeCard, card.typePlane, card.value));
    }
}

}  // namespace

QM_REGISTER(IAPData);

void IAPAmount::Read(const Source& source) {
    // A bare 500 sets both value and orgValue to 500, which amounts to no sale; the object form
    // reads the two separately, for example 400 and 500.
    if (source.IsNumber()) {
        value = orgValue = source.Int();
        return;
    }
    source.IntoFields([&](Fields& fields) {
        fields.Add("value", value);
        fields.Add("orgValue", orgValue);
    });
}

void IAPBox::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("value", value);
}

void IAPAircraft::Describe(Fields& fields) {
    fields.Add("type", type);
}

void IAPPet::Describe(Fields& fields) {
    fields.Add("type", type);
}

void IAPCard::Describe(Fields& fields) {
    fields.Add("typeCard", typeCard);
    fields.Add("typePlane", typePlane);
    fields.Add("value", value);
}

void IAPPreitem::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("value", value);
}

void IAPData::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("energy", energy);
    fields.Add("gold", gold);
    fields.Add("gem", gem);
    fields.Add("maxEnergy", maxEnergy);
    fields.Add("ticketGacha", ticketGacha);
    fields.Add("box", box);
    fields.Add("aircraft", aircraft);
    fields.Add("pet", pet);
    fields.Add("card", card);
    fields.Add("gemDailyReward", gemDailyReward);
    fields.Add("cardDailyReward", cardDailyReward);
    fields.Add("preitem", preitem);
}

Gifts IAPData::RewardGiftTable() const {
    Gifts gifts;
    AddMoney(gifts, GameCurrencyType::Energy, energy);
    AddMoney(gifts, GameCurrencyType::Gold, gold);
    AddMoney(gifts, GameCurrencyType::Diamond, gem);
    if (maxEnergy.value > 0) gifts.push_back(MaxEnergyGift::Make(maxEnergy.value));
    if (ticketGacha.value > 0) gifts.push_back(TicketGift::Make(ticketGacha.value));
    for (const IAPBox& entry : box) gifts.push_back(BoxGift::Make(entry.type, entry.value));
    for (const IAPAircraft& entry : aircraft) gifts.push_back(PlaneGift::Make(entry.type));
    for (const IAPPet& entry : pet) gifts.push_back(PetGift::Make(entry.type));
    for (const IAPPreitem& entry : preitem) {
        // The default preitem list holds four entries with a value of 0, so without this test a
        // pack that sets none of them would hand out four empty gifts.
        if (entry.value > 0) gifts.push_back(PreItemGift::Make(entry.type, entry.value));
    }
    AddCards(gifts, card);
    return gifts;
}

Gifts IAPData::DailyRewardGiftTable() const {
    Gifts gifts;
    AddCards(gifts, cardDailyReward);
    AddMoney(gifts, GameCurrencyType::Diamond, gemDailyReward);
    return gifts;
}

void IAPData::SaveContent(std::string_view jsonData) {
    try {
        // An Error thrown while reading ends as a warning in the log, and the caller gets no
        // result to test.
        detail::ReadText(jsonData, {.origin = "pack", .lenient = true},
                         [&](const Source& source) { source.Into(*this); });
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
    }
}

}  // namespace qm
