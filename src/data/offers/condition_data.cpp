#include "data/offers/condition_data.h"

namespace qm {

QM_REGISTER(ConditionData);

void UnitRange::Describe(Fields& fields) {
    fields.Add("lower", lower);
    fields.Add("upper", upper);
}

void UnitRangeCheck::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("lower", lower);
    fields.Add("upper", upper);
}

void StatePassed::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("stage", stage);
    fields.Add("difficult", difficult);
}

void StatePassedRange::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("stageRange", stageRange);
    fields.Add("difficult", difficult);
}

void StateFailed::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("stage", stage);
    fields.Add("difficult", difficult);
    fields.Add("countRange", countRange);
}

void Aeroplane::Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("level", level);
    fields.Add("owned", owned);
}

void Iaps::Describe(Fields& fields) {
    fields.Add("sku", sku);
    fields.Add("quantity", quantity);
}

void Iapsmanager::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("iaps", iaps);
}

void NumberSuggestInday::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("numberMaxsuggest", numberMaxsuggest);
}

void IntervalSuggestMinutes::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("intervalMinutes", intervalMinutes);
}

void LevelRepeatSuggest::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("levelrepeat", levelrepeat);
}

void Condition::Describe(Fields& fields) {
    fields.Add("passed_stage", passed_stage);
    fields.Add("passed_stage_range", passed_stage_range);
    fields.Add("failed_stage", failed_stage);
    fields.Add("winCountRange", winCountRange);
    fields.Add("winStreakRange", winStreakRange);
    fields.Add("loseCountRange", loseCountRange);
    fields.Add("loseStreakRange", loseStreakRange);
    fields.Add("gemRange", gemRange);
    fields.Add("goldRange", goldRange);
    fields.Add("ships", ships);
    fields.Add("pets", pets);
    fields.Add("equipments", equipments);
    fields.Add("allsPaidIap", allsPaidIap);
    fields.Add("onePaidiap", onePaidiap);
    fields.Add("numbersuggestInday", numbersuggestInday);
    fields.Add("intervalSuggest", intervalSuggest);
    fields.Add("militaryRankRange", militaryRankRange);
    fields.Add("levelRepeatSuggest", levelRepeatSuggest);
}

void IapSolution::Describe(Fields& fields) {
    fields.Add("sku", sku);
    fields.Add("discountPercent", discountPercent);
}

void Solution::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("iap", iap);
}

void Suggest::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("condition", condition);
    fields.Add("solution", solution);
}

void NumberAllSuggestInday::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("numberMaxsuggest", numberMaxsuggest);
    fields.Add("listsuggestCheck", listsuggestCheck);
}

void ConditionData::Describe(Fields& fields) {
    fields.Add("commonIntervalMinutes", commonIntervalMinutes);
    fields.Add("suggestPopupDelay", suggestPopupDelay);
    fields.Add("numberAllsuggestInday", numberAllsuggestInday);
    fields.Add("listSuggest", listSuggest);
}

}  // namespace qm
