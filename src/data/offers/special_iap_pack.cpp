/*
 * Decides from stored values whether a pack may be offered, and keeps the pack's own state among
 * them. The title is the stem of that state's keys, while the counters that the rules test are
 * keyed by counter type, so packs with the same firstType read the same number. CanShowGiftBox
 * joins the bought flag with both rules. It does not look at the countdown, so the time limit is
 * no part of its answer.
 */
#include "data/offers/special_iap_pack.h"

#include "data/constants.h"
#include "data/live/activation_rule.h"
#include "data/player_prefs_manager.h"

namespace qm {

QM_REGISTER(SpecialIAPPack);

void SpecialIAPPack::Describe(Fields& fields) {
    fields.Require("title", title);
    fields.Add("content", content);
    fields.Add("itemSprite", itemSprite);
    fields.Add("firstType", firstType);
    fields.Add("firstActivationRule", firstActivationRule);
    fields.Add("firstActivationValue", firstActivationValue);
    fields.Add("secondType", secondType);
    fields.Add("secondActivationRule", secondActivationRule);
    fields.Add("secondActivationValue", secondActivationValue);
    fields.Add("isRepeat", isRepeat);
    fields.Add("loopTime", loopTime);
    fields.Add("vanishedTime", vanishedTime);
    fields.Require("iapData", iapData);
    fields.Add("items", items);
}

std::string SpecialIAPPack::firstRuleKey() const {
    return title + Constants::specialPackFirstRuleKey;
}

std::string SpecialIAPPack::secondRuleKey() const {
    return title + Constants::specialPackSecondRuleKey;
}

std::string SpecialIAPPack::firstValueKey() const {
    return PlayerPrefsManager::FirstRuleKey(firstType);
}

std::string SpecialIAPPack::secondValueKey() const {
    return PlayerPrefsManager::SecondRuleKey(secondType);
}

std::string SpecialIAPPack::startCountDownTimeKey() const {
    return title + Constants::specialPackStartCountDownKey;
}

std::string SpecialIAPPack::hasBoughtKey() const {
    return title + Constants::specialPackHasBoughtKey;
}

// The flag lies under the bare title, not under hasBoughtKey. HasBought, with a capital H, looks
// at that other key and tells only that an entry exists, whatever its value.
bool SpecialIAPPack::hasBought() const {
    return PlayerPrefsManager::GetBoolValue(title);
}

void SpecialIAPPack::SetHasBought(bool bought) {
    PlayerPrefsManager::SetBoolValue(title, bought);
}

bool SpecialIAPPack::HasBought() const {
    return PrefKey(hasBoughtKey()).Exists();
}

double SpecialIAPPack::startCountDownTime() const {
    return PlayerPrefsManager::GetDateTime(startCountDownTimeKey(), TimeKey::kNever);
}

void SpecialIAPPack::SetStartCountDownTime(double stamp) {
    PlayerPrefsManager::SetDateTime(startCountDownTimeKey(), stamp);
}

// With the entry deleted, startCountDownTime returns kNever again, as if the pack had not yet been
// on offer.
void SpecialIAPPack::ClearStartCountDownTime() {
    PrefKey(startCountDownTimeKey()).Delete();
}

int SpecialIAPPack::firstValue() const {
    return PlayerPrefsManager::GetIntValue(firstValueKey());
}

int SpecialIAPPack::secondValue() const {
    return PlayerPrefsManager::GetIntValue(secondValueKey());
}

bool SpecialIAPPack::isFirstRuleSatisfied() const {
    // The test for none comes first, so that Meets is not asked about a rule that compares nothing
    // and the counter is not read.
    return firstActivationRule == ActivationRule::none ||
           Meets(firstValue(), firstActivationRule, firstActivationValue);
}

bool SpecialIAPPack::isSecondRuleSatisfied() const {
    return secondActivationRule == ActivationRule::none ||
           Meets(secondValue(), secondActivationRule, secondActivationValue);
}

bool SpecialIAPPack::CanShowGiftBox() const {
    return !hasBought() && isFirstRuleSatisfied() && isSecondRuleSatisfied();
}

}  // namespace qm
