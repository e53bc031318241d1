#pragma once

#include <string>

#include "data/offers/iap_data.h"

namespace qm {

// A pack that is offered for a while once two rules on stored counters are met.
class SpecialIAPPack : public Asset {
public:
    void Describe(Fields& fields) override;

    // The stored keys that belong to the pack.
    std::string firstRuleKey() const;
    std::string secondRuleKey() const;
    std::string firstValueKey() const;
    std::string secondValueKey() const;
    std::string startCountDownTimeKey() const;
    std::string hasBoughtKey() const;

    // Granted, or its time has run out.
    bool hasBought() const;
    void SetHasBought(bool bought);
    // Whether anything is stored under `hasBoughtKey`.
    bool HasBought() const;
    // When it was first on offer; -1 before that. Kept to the millisecond, as a float would lose a minute.
    double startCountDownTime() const;
    void SetStartCountDownTime(double stamp);
    void ClearStartCountDownTime();

    int firstValue() const;
    int secondValue() const;
    // A rule of `none` is always met.
    bool isFirstRuleSatisfied() const;
    bool isSecondRuleSatisfied() const;
    bool CanShowGiftBox() const;

    // The term of the name that players read. The title itself stays as it is: it is the stem of the
    // pack's stored keys, which a renamed pack would lose.
    std::string TitleTerm() const { return "Offers/" + title; }

    std::string title;    // Also the stem of its stored keys.
    std::string content;  // A term.
    Picture itemSprite;
    SpecialPackCounter firstType = SpecialPackCounter::none;
    ActivationRule firstActivationRule = ActivationRule::none;
    int firstActivationValue = 0;
    SpecialPackCounter secondType = SpecialPackCounter::none;
    ActivationRule secondActivationRule = ActivationRule::none;
    int secondActivationValue = 0;
    bool isRepeat = false;
    int loopTime = 0;      // Hours from the first showing to the repeat.
    int vanishedTime = 0;  // Minutes for which it stays on offer.
    Ref<IAPData> iapData;
    Gifts items;
};

}  // namespace qm
