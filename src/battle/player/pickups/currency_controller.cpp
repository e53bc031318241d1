/*
 * Keeps a running total for each collected currency and shows it in that currency's cell. OnCreate
 * subscribes UpdateCurrencyChange to the collection event; GetCurrencyByType separately hands out
 * the big or small pickup of a type.
 */
#include "battle/player/pickups/currency_controller.h"

#include "core/events/event_dispatcher.h"
#include "core/pools/pooled_object.h"
#include "data/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

QM_REGISTER(CurrencyCountItem);
QM_REGISTER(CurrencyController);

void CurrencyBuffObj::Describe(Fields& fields) {
    fields.Require("big", big);
    fields.Require("small", small);
}

void CurrencyCountItem::Describe(Fields& fields) {
    fields.Require("curSprite", curSprite);
    fields.Require("curText", curText);
}

void CurrencyController::Describe(Fields& fields) {
    fields.Require("currencyDict", currencyDict);
    fields.Add("viewItemList", viewItemList);
}

void CurrencyController::OnCreate() {
    RegisterListener(EventID::OnCurrencyCollectedChange, this, &CurrencyController::UpdateCurrencyChange);
}

Ref<PooledObject> CurrencyController::GetCurrencyByType(GameCurrencyType type, bool isBigCurrency) const {
    return isBigCurrency ? currencyDict.at(type).big : currencyDict.at(type).small;
}

void CurrencyController::UpdateCurrencyChange(CurrencyCollected collected) {
    // Has to be asked before the lookup below, which inserts a zero entry and would make each
    // currency look known already.
    const bool isFirst = !currencyCollects.contains(collected.type);
    int& count = currencyCollects[collected.type];
    count = SaturatingAdd(count, collected.amount);

    // The total is kept even for a currency that has no cell.
    if (!viewItemList.contains(collected.type)) return;
    CurrencyCountItem& cell = *viewItemList.at(collected.type);
    if (isFirst) {
        cell.node->SetActive(true);
        cell.curSprite->SetPicture(DataManager::Instance().currencySprites.at(collected.type));
    }
    // Shows the total, not the latest amount: 5 and then 3 read as 5 and then 8.
    cell.curText->SetText(std::to_string(count));
}

}  // namespace qm
