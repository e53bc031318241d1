/*
 * Reads a stage's difficulties from asset data, checks what the lists must agree on, and answers
 * which enemies and attempts a scripted drop applies to. A StageData asks for its StageDiffs,
 * which take a list of full records as it stands or pass a script to ExpandStageScript. A full
 * record is checked once its fields are in, so a fault is rejected at load rather than found in
 * battle.
 */
#include "data/stage/stage_data.h"

#include <algorithm>

#include "data/stage/stage_script.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

constexpr int kClosedRange = -1;
constexpr int kOpenRange = -2;

// The first number decides how the rule is read: {-1, 3, 5} matches 3, 4 and 5, {-2, 10} matches
// 10 and up, and {3, 5} matches just those two. An empty rule, or a range without its bounds,
// matches nothing.
bool Matches(const SharedList<int>& rule, int number) {
    if (rule.empty()) return false;
    if (rule[0] == kClosedRange) return rule.size() >= 3 && number >= rule[1] && number <= rule[2];
    if (rule[0] == kOpenRange) return rule.size() >= 2 && number >= rule[1];
    return std::find(rule.begin(), rule.end(), number) != rule.end();
}

// An enemy without stat sets of its own passes with whatever index it has. With two sets, index 1
// passes and 2 fails; a negative index passes too and stands for the base stats.
bool HasStats(const StageDiff& diff, const StageEnemy& enemy) {
    return !diff.StatSets.contains(enemy.ID) || enemy.SetIndex < Count(diff.StatSets.at(enemy.ID)->Values);
}

}  // namespace

QM_REGISTER(StageData);

void StageMission::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("value", value);
}

std::string StageMission::Description() const {
    switch (type) {
        case StageMissionType::KillTotal: return Localize("mission_kill", value);
        case StageMissionType::KillPC: return Localize("mission_percent_kill", value);
        // A health goal of zero asks no more than staying alive, so it gets its own text.
        case StageMissionType::HPPC:
            return value <= 0 ? Localize("mission_survive") : Localize("mission_health", value);
        case StageMissionType::Target: return Localize("mission_boss");
    }
    return {};
}

void PowerUpRate::Describe(Fields& fields) {
    fields.Add("item", item);
    fields.Add("rate", rate);
}

void DropItems::Describe(Fields& fields) {
    fields.Add("enemyID", enemyID);
    fields.Add("possibility", possibility);
    fields.Add("ratioHP", ratioHP);
    fields.Add("noPassCount", noPassCount);
    fields.Add("powerUp", powerUp);
}

bool DropItems::MatchesEnemy(int spawnNumber) const {
    return Matches(enemyID, spawnNumber);
}

bool DropItems::MatchesAttempts(int failedAttempts) const {
    return Matches(noPassCount, failedAttempts);
}

void StageDiff::Read(const Source& source) {
    source.IntoFields([&](Fields& fields) {
        fields.Add("StatSets", StatSets);
        fields.Add("waves", waves);
        fields.Add("background", background);
        fields.Add("mission", mission);
        fields.Add("itemRate", itemRate);
        fields.Add("dropItems", dropItems);
        fields.Add("dDADatas", dDADatas);
        fields.Add("applyDDA", applyDDA);
        fields.Add("HPMultiplier", HPMultiplier);
        fields.Add("ATKMultiplier", ATKMultiplier);
    });
    // Rates are found by position, so a list of one to six would leave later power-ups without
    // one.
    if (!itemRate.empty() && Count(itemRate) < PowerUpRate::kCount) {
        source.Reject("itemRate is empty or has a rate for each of the seven power-ups");
    }
    // This has to follow the reading of the fields, as it compares the waves with StatSets.
    for (const auto& wave : waves) {
        for (const StageEnemy& enemy : wave->planes) {
            if (!HasStats(*this, enemy)) source.Reject("an enemy's SetIndex lies beyond its stat sets");
        }
    }
}

void StageDiffs::Read(const Source& source) {
    std::vector<StageDiff>& diffs = *this;
    diffs = source.IsList() ? source.As<std::vector<StageDiff>>() : ExpandStageScript(source);
}

void StageData::Describe(Fields& fields) {
    fields.Add("FormatVersion", FormatVersion);
    fields.Require("diffs", diffs);
    fields.Add("starRequired", starRequired);
}

}  // namespace qm
