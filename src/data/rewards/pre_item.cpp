/*
 * Describes a one-battle boost in localized text chosen by its type, with the strength filled in
 * for the types that have one.
 */
#include "data/rewards/pre_item.h"

#include "engine/text/localization.h"

namespace qm {

QM_REGISTER(PreItem);

void PreItem::Describe(Fields& fields) {
    fields.Require("type", type);
    fields.Add("value", value);
    fields.Add("price", price);
}

std::string PreItem::Description() const {
    // The cast has to come before the division: a value of 15 gives 0.15, while integer division
    // would give 0.
    const float fraction = static_cast<float>(value) / 100;
    switch (type) {
        case PreItemType::Damange: return Localize("item_damage", fraction);
        case PreItemType::Health: return Localize("item_health", fraction);
        case PreItemType::Gold: return Localize("item_gold", fraction);
        case PreItemType::DropItem: return Localize("item_dropitem", fraction);
        case PreItemType::Skill: return Localize("item_skill");
        case PreItemType::Support: return Localize("item_support");
    }
    // Reached only by a number that matches none of the enum's cases; the text is then empty.
    return {};
}

}  // namespace qm
