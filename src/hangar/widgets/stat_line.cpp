/*
 * Draws one stat and moves its bar gradually. SetValue changes the text at once but only stores
 * the bar's target, which OnUpdate approaches frame by frame.
 */
#include "hangar/widgets/stat_line.h"

#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

// At this speed a move from 0.2 to 0.8 takes 0.3 seconds.
constexpr float kBarLengthsPerSecond = 2;

}  // namespace

QM_REGISTER(StatLine);

void StatLine::Describe(Fields& fields) {
    fields.Require("valueText", valueText);
    fields.Require("gainText", gainText);
    fields.Require("bar", bar);
    fields.Require("animator", animator);
}

void StatLine::OnUpdate() {
    if (bar->value() != length)
        bar->SetValue(MoveTowards(bar->value(), length, kBarLengthsPerSecond * Time::RealDelta()));
}

void StatLine::SetValue(std::string_view text, float fraction) {
    valueText->SetText(text);
    // Clamped, so a stat above its maximum just fills the bar.
    length = Clamp01(fraction);
}

void StatLine::SetGain(std::string_view text) {
    gainText->SetText(text);
}

void StatLine::SetGain(int gain) {
    SetGain(Format("+{0}", gain));
}

void StatLine::PlayUpgrade() {
    animator->SetTrigger("upgrade");
}

void Replay(Node& effect) {
    // Enabling a node that is already on would start nothing, so it is switched off first.
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace qm
