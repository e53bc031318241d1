// The rules by which offers are suggested. The member names are those of the server's document.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/ordered_map.h"

namespace qm {

struct UnitRange {
    int lower = 0;
    int upper = 0;

    void Describe(Fields& fields);
};

// A test whose `isCheck` is off passes; so it is with all of those below.
struct UnitRangeCheck {
    bool isCheck = false;
    int lower = 0;
    int upper = 0;

    void Describe(Fields& fields);
};

// `difficult` is "easy", "normal" or "hard".
struct StatePassed {
    bool isCheck = false;
    int stage = 0;
    std::string difficult;

    void Describe(Fields& fields);
};

struct StatePassedRange {
    bool isCheck = false;
    UnitRange stageRange;
    std::string difficult;

    void Describe(Fields& fields);
};

struct StateFailed {
    bool isCheck = false;
    int stage = 0;
    std::string difficult;
    UnitRange countRange;

    void Describe(Fields& fields);
};

// A plane, pet or device that must be owned at `level` or higher.
struct Aeroplane {
    int id = 0;
    int level = 0;
    bool owned = false;

    void Describe(Fields& fields);
};

// How often a pack has been granted.
struct Iaps {
    std::string sku;
    int quantity = 0;

    void Describe(Fields& fields);
};

struct Iapsmanager {
    bool isCheck = false;
    std::vector<Iaps> iaps;

    void Describe(Fields& fields);
};

struct NumberSuggestInday {
    bool isCheck = false;
    int numberMaxsuggest = 0;

    void Describe(Fields& fields);
};

struct IntervalSuggestMinutes {
    bool isCheck = false;
    int intervalMinutes = 0;

    void Describe(Fields& fields);
};

struct LevelRepeatSuggest {
    bool isCheck = false;
    int levelrepeat = 0;

    void Describe(Fields& fields);
};

// When an offer suits the player.
struct Condition {
    StatePassed passed_stage;
    StatePassedRange passed_stage_range;
    StateFailed failed_stage;
    UnitRangeCheck winCountRange;
    UnitRangeCheck winStreakRange;
    UnitRangeCheck loseCountRange;
    UnitRangeCheck loseStreakRange;
    UnitRangeCheck gemRange;
    UnitRangeCheck goldRange;
    std::vector<Aeroplane> ships;
    std::vector<Aeroplane> pets;
    std::vector<Aeroplane> equipments;
    Iapsmanager allsPaidIap;
    Iapsmanager onePaidiap;
    NumberSuggestInday numbersuggestInday;
    IntervalSuggestMinutes intervalSuggest;
    UnitRangeCheck militaryRankRange;
    LevelRepeatSuggest levelRepeatSuggest;

    void Describe(Fields& fields);
};

// `sku` names the pack whose popup opens. A download also lists the pack's items, which are skipped.
struct IapSolution {
    std::string sku;
    int discountPercent = 0;

    void Describe(Fields& fields);
};

struct Solution {
    std::string type;
    IapSolution iap;

    void Describe(Fields& fields);
};

// One offer. Its name is also the key of its stored counters.
struct Suggest {
    std::string name;
    Condition condition;
    Solution solution;

    void Describe(Fields& fields);
};

// A cap on today's showings, summed over the listed offers.
struct NumberAllSuggestInday {
    bool isCheck = false;
    int numberMaxsuggest = 0;
    std::vector<std::string> listsuggestCheck;

    void Describe(Fields& fields);
};

// The offers by name, as the menu looks them up; a later offer of the same name wins.
using SuggestIndex = OrderedMap<std::string, Suggest>;

// All the offers, and how often any of them may be suggested.
class ConditionData : public Asset {
public:
    void Describe(Fields& fields) override;
    // Lays the last download over the built-in rules and indexes the offers.
    void OnEnable() override;

    // Caches a downloaded document and lays it over the fields. False, and no change, if it does not parse or
    // cannot be kept. Its offers enter the index at the next start, so that a running menu keeps its picks.
    bool SaveContent(std::string_view jsonData);
    // Scrambles or unscrambles a cache's text.
    std::string EncryptDecrypt(std::string_view textToEncrypt) const;

    // Filled once a run, by the rules that the game loads.
    static SuggestIndex& Index();
    // The daily caps count again from nothing, for the indexed offers and any that a download has added.
    void ResetShowsToday() const;

    int commonIntervalMinutes = 0;  // Between two checks.
    float suggestPopupDelay = 0;    // Seconds from choosing an offer to showing it.
    NumberAllSuggestInday numberAllsuggestInday;
    std::vector<Suggest> listSuggest;

private:
    int key = 129;  // Scrambles the cache.
};

}  // namespace qm
