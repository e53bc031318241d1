/*
 * Edits the drop rules of one difficulty by changing a plain copy of the list and putting a new
 * SharedList in place of the old one.
 */
#include "tools/editor/drops/drop_rule_rules.h"

namespace qm::drop_rules {

DropItems NewRule() {
    return {};
}

int AddRule(StageData& stage, int difficulty) {
    StageDiff& diff = stage.diffs.at(difficulty);
    std::vector<DropItems> rules = diff.dropItems.items();
    rules.push_back(NewRule());
    diff.dropItems = SharedList(std::move(rules));
    return static_cast<int>(diff.dropItems.size()) - 1;
}

bool DeleteRule(StageData& stage, int difficulty, int index) {
    StageDiff& diff = stage.diffs.at(difficulty);
    // Refused before anything is copied. Of rules 0, 1 and 2, deleting 1 leaves the old 2 at index
    // 1.
    if (index < 0 || index >= static_cast<int>(diff.dropItems.size())) return false;
    std::vector<DropItems> rules = diff.dropItems.items();
    rules.erase(rules.begin() + index);
    diff.dropItems = SharedList(std::move(rules));
    return true;
}

}  // namespace qm::drop_rules
