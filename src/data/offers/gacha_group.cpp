/*
 * Keeps one weighted reward draw in two stored integers, the index of the showing entry under the
 * title and the count of wins under WinsKey, so play never changes the asset's own fields.
 */
#include "data/offers/gacha_group.h"

#include "core/util/random_choice.h"
#include "data/player_prefs_manager.h"

namespace qm {

QM_REGISTER(GachaGroup);

void GachaItem::Describe(Fields& fields) {
    fields.Require("item", item);
    fields.Require("rateItem", rateItem);
}

void GachaGroup::Describe(Fields& fields) {
    fields.Require("title", title);
    fields.Require("groupRateReward", groupRateReward);
    fields.Require("maxRewardItem", maxRewardItem);
    fields.Require("list", list);
}

int GachaGroup::currentIndexGacha() const {
    // An update may have shortened the list since the index was stored.
    return Clamp(PlayerPrefsManager::GetIntValue(title), 0, Count(list) - 1);
}

void GachaGroup::SetCurrentIndexGacha(int index) {
    PlayerPrefsManager::SetIntValue(title, index);
}

Ref<Giftable> GachaGroup::CurrentItem() const {
    return list.at(currentIndexGacha()).item;
}

bool GachaGroup::canreward() const {
    // With maxRewardItem at 2, counts of 0 and 1 pass and a count of 2 is refused.
    return PlayerPrefsManager::GetIntValue(WinsKey()) < maxRewardItem;
}

Ref<Giftable> GachaGroup::TakeNewDelegate() {
    // The index is stored before CurrentItem is called, because CurrentItem reads it back from
    // storage to find the new reward.
    SetCurrentIndexGacha(RandomMagicBag(list, [](const GachaItem& entry) { return entry.rateItem; }).Take());
    PlayerPrefsManager::SetIntValue(WinsKey(), 0);
    return CurrentItem();
}

void GachaGroup::TakeRewardItem() {
    PlayerPrefsManager::AddIntValue(WinsKey(), 1);
}

}  // namespace qm
