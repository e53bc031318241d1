/*
 * Turns what the difficulty-adjustment editor shows and takes in into changes of a difficulty's
 * class tables, and back. Lists travel as text with a comma after each number: ListText writes
 * them, ReadList reads them, and SaveRule reads its two lists that way before it touches a rule.
 * Classes and rules are held by shared pointers, so replacing a list of classes and editing a
 * class inside it can reach different difficulties.
 */
#include "tools/editor/adjustment/adjustment_rules.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "tools/editor/spawners/spawner_fields.h"

namespace qm::adjustment {

std::string ListText(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += ToText(number) + ",";
    return text;
}

std::optional<std::vector<int>> ReadList(std::string_view text) {
    std::vector<int> numbers;
    size_t start = 0;
    // The bound is inclusive, so the end after a closing comma gets one blank pass: "1,3," gives
    // 1, 3 and a blank piece. With no comma left, start becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view piece = text.substr(start, comma - start);
        // The last piece counts too, so that "1,3" keeps its 3.
        if (!IsBlank(piece)) {
            const std::optional<int> number = ParseInt(piece);
            if (!number) return std::nullopt;
            numbers.push_back(*number);
        }
        start = comma + 1;
    }
    return numbers;
}

std::vector<std::string> ClassLabels(int count) {
    std::vector<std::string> labels;
    for (int i = 0; i < count; ++i) labels.push_back("Class User " + ToText(i));
    return labels;
}

// Both give the difficulty a list of its own, as a copied difficulty shares its table with the original.
bool EnsureClasses(StageDiff& diff) {
    if (!diff.dDADatas.empty()) return false;
    std::vector<std::shared_ptr<DDAData>> classes;
    for (int i = 0; i < kNewClassCount; ++i) classes.push_back(std::make_shared<DDAData>());
    diff.dDADatas = SharedList(std::move(classes));
    return true;
}

void InsertClass(StageDiff& diff) {
    if (diff.dDADatas.empty()) return;
    // Copies the pointers, not the records: a difficulty that shared the list does not get the new
    // class, yet edits to the older classes still show in both.
    std::vector<std::shared_ptr<DDAData>> classes = diff.dDADatas.items();
    classes.push_back(std::make_shared<DDAData>());
    diff.dDADatas = SharedList(std::move(classes));
}

// A null table claims nothing, so the waves from 0 to waveCount - 1 all come back. With five waves
// and rules on {1} and {3}, the result is 0, 2, 4.
std::vector<int> FreeWaves(const DDAData* table, int waveCount) {
    std::vector<int> free;
    for (int wave = 0; wave < waveCount; ++wave) {
        const bool claimed = table && std::ranges::any_of(table->waveInfos, [&](const auto& rule) {
            return rule && std::ranges::find(rule->waveIndex, wave) != rule->waveIndex.end();
        });
        if (!claimed) free.push_back(wave);
    }
    return free;
}

std::vector<int> EnemyIdsOfWaves(const StageDiff& diff, const std::vector<int>& waves) {
    std::vector<int> ids;
    for (const int wave : waves) {
        // A wave number outside the difficulty, or a null wave, adds no ids.
        if (wave < 0 || wave >= static_cast<int>(diff.waves.size()) || !diff.waves[wave]) continue;
        for (const StageEnemy& entry : diff.waves[wave]->planes) {
            if (std::ranges::find(ids, entry.ID) == ids.end()) ids.push_back(entry.ID);
        }
    }
    std::ranges::sort(ids);
    return ids;
}

void ShareClassTable(StageData& stage, int from, int to) {
    stage.diffs.at(to).dDADatas = stage.diffs.at(from).dDADatas;
}

SaveResult SaveRule(DDAWaveInfo& rule, const RuleTexts& texts) {
    if (IsBlank(texts.waves) || IsBlank(texts.enemies)) return SaveResult::ListMissing;
    const std::optional<float> concurrent = ParseFloat(texts.concurrentBullet);
    const std::optional<int> level = ParseInt(texts.bulletLevel);
    const std::optional<float> dam = ParseFloat(texts.dam);
    const std::optional<float> speed = ParseFloat(texts.speedBullet);
    const std::optional<float> hp = ParseFloat(texts.hp);
    const std::optional<std::vector<int>> waves = ReadList(texts.waves);
    const std::optional<std::vector<int>> enemies = ReadList(texts.enemies);
    if (!level || *level > spawner_form::kMostAtOnce) return SaveResult::Nonsense;
    if (!concurrent || !dam || !speed || !hp || !waves || !enemies) return SaveResult::Nonsense;
    // Every text has been read by now, so a bad one cannot leave the rule half written.
    rule.concurrentBulletPercent = *concurrent;
    rule.bulletLevel = *level;
    rule.damPercent = *dam;
    rule.speedBulletPercent = *speed;
    rule.hpPercent = *hp;
    rule.waveIndex = *waves;
    rule.enemyId = *enemies;
    return SaveResult::Saved;
}

}  // namespace qm::adjustment
