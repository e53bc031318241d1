/*
 * Keeps the items switched on for a battle and, once they are paid for, writes them to saved
 * values. One table ties each kind to its keys. Read price() before Apply(): using up the last
 * owned piece would make that item cost gold again.
 */
#include "shell/level/pre_item_choice.h"

#include "data/player_prefs_manager.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

struct Keys {
    PreItemType type;
    const IntKey* applied;
    const IntKey* owned;  // Null for the kinds that are neither counted nor sold.
};

constexpr Keys kKeys[] = {
    {PreItemType::Damange, &appliedPreItemAmmo, &playerPreItemAmmo},
    {PreItemType::Health, &appliedPreItemHealth, &playerPreItemHealth},
    {PreItemType::Gold, &appliedPreItemGold, &playerPreItemGold},
    {PreItemType::DropItem, &appliedPreItemDrop, &playerPreItemDrop},
    {PreItemType::Skill, &appliedPreItemSkill, nullptr},
    {PreItemType::Support, &appliedPreItemSupport, nullptr},
};

const Keys& KeysOf(PreItemType type) {
    // The search result is used without a check, so a kind passed in must have a row in kKeys.
    return *std::ranges::find(kKeys, type, &Keys::type);
}

}  // namespace

void PreItemChoice::ClearApplied() {
    for (const Keys& keys : kKeys) keys.applied->Set(0);
}

bool PreItemChoice::IsCounted(PreItemType type) {
    return KeysOf(type).owned != nullptr;
}

int PreItemChoice::Owned(PreItemType type) {
    const IntKey* owned = KeysOf(type).owned;
    return owned ? (*owned)() : 0;
}

void PreItemChoice::Toggle(Ref<PreItem> item) {
    // Zero erased means the item was off, so it is added; an item is therefore never listed twice.
    if (std::erase(chosen, item) == 0) chosen.push_back(item);
}

bool PreItemChoice::IsOn(PreItemType type) const {
    return std::ranges::any_of(chosen, [type](Ref<PreItem> item) { return item->type == type; });
}

int PreItemChoice::price() const {
    int total = 0;
    for (const Ref<PreItem> item : chosen) {
        // With none owned, an item priced 200 adds 200; with one owned it adds nothing.
        if (IsCounted(item->type) && Owned(item->type) <= 0) total += item->price.value;
    }
    return total;
}

void PreItemChoice::Apply() const {
    // Kinds that are now switched off must not keep an earlier value.
    ClearApplied();
    for (const Ref<PreItem> item : chosen) {
        const Keys& keys = KeysOf(item->type);
        keys.applied->Set(item->value);
        if (!keys.owned) continue;
        AddIntValue("UsedSupportItem", 1);
        AddIntValue(DailyQuestCounter::DailyUseSupportItem, 1);
        if (Owned(item->type) > 0) keys.owned->Add(-1);
    }
}

}  // namespace qm
