/*
 * Exposes the currency type and a Charge operation that adds kAmount of it to the player's money.
 */
#include "tools/editor/debug/money_charge.h"

#include "data/player_prefs_manager.h"

namespace qm {

QM_REGISTER(MoneyCharge);

void MoneyCharge::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Operation("Charge", &MoneyCharge::Charge);
}

void MoneyCharge::Charge() {
    PlayerPrefsManager::AddMoney(type, kAmount, 1);
}

}  // namespace qm
