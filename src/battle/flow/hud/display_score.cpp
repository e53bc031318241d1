/*
 * Writes the score, if there is a text for it, in at least nine digits: 1234.6 becomes 000001235.
 */
#include "battle/flow/hud/display_score.h"

#include <fmt/core.h>

#include "engine/ui/text.h"

namespace qm {

QM_REGISTER(DisplayScore);

void DisplayScore::Describe(Fields& fields) {
    fields.Add("scoreText", scoreText);
}

void DisplayScore::ShowScore(double score) {
    if (scoreText) scoreText->SetText(fmt::format("{:09.0f}", score));
}

}  // namespace qm
