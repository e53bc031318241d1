/*
 * Reads an amount in either of its written forms, told apart by whether a `type` or a `value` is
 * present.
 */
#include "data/game_currency.h"

#include "engine/assets/fields.h"

namespace qm {

void GameCurrency::Read(const Source& source) {
    if (source.Has("type") || source.Has("value")) {
        source.IntoFields([&](Fields& fields) {
            fields.Add("type", type);
            fields.Add("value", value);
        });
        return;
    }
    const auto amounts = source.As<OrderedMap<GameCurrencyType, int>>();
    // An empty object has no first entry to read below, and with two currencies one would be
    // dropped silently.
    if (amounts.size() != 1) source.Reject("an amount names exactly one currency");
    type = amounts.begin()->first;
    value = amounts.begin()->second;
}

}  // namespace qm
