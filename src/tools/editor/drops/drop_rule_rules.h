// The drop-rule editor's changes to a difficulty's rules.
#pragma once

#include <vector>

#include "data/stage/stage_data.h"

namespace qm::drop_rules {

// A rule that drops nothing and binds no enemy.
DropItems NewRule();

// Grows a list with `fill` or shrinks it from the end.
template <class T>
void Resize(SharedList<T>& list, int size, T fill) {
    std::vector<T>& items = list.items();
    if (size < 0) size = 0;
    while (static_cast<int>(items.size()) < size) items.push_back(fill);
    while (static_cast<int>(items.size()) > size) items.pop_back();
}

// Appends a new rule to the difficulty of the stage. Its index.
int AddRule(StageData& stage, int difficulty);
// Removes a rule; the later ones move up. False when there is no such rule.
bool DeleteRule(StageData& stage, int difficulty, int index);

}  // namespace qm::drop_rules
