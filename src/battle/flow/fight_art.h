#pragma once

#include <vector>

#include "engine/base/object.h"

namespace qm {

class Node;
struct StageDiff;

// The templates that a stage's waves bring on: each enemy and boss, the shots that the stage gives their
// guns, and the pickups that they may drop. What those templates bring along in turn is found from their
// fields.
std::vector<Ref<Node>> StageTemplates(const StageDiff& diff);

// Has the pictures made, frame by frame as they are ready, of all that a battle may show later: what the
// stage's templates and `more` reach, and the pieces of the scene in `shown` that come out only when the
// battle calls for them, such as its banners. A picture that comes first in the middle of a fight would hold
// up the frame that shows it. Nothing is done without a window.
void PreloadFight(const StageDiff& diff, const std::vector<Ref<Node>>& more,
                  const std::vector<Ref<Node>>& shown);
// The same for pieces of the scene alone, such as the results once the battle is decided.
void PreloadSights(const std::vector<Ref<Node>>& shown);

}  // namespace qm
