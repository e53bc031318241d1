/*
 * Converts between decibels and linear gain, and stores the levels that content lists by name.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace qm {

QM_REGISTER(AudioMixer);

float AudioMixer::ToGain(float decibels) {
    // -20 gives 0.1; at -80 the power would still give 0.0001, so silence is cut to exactly 0.
    return decibels <= kSilence ? 0 : std::pow(10.0f, decibels / 20);
}

float AudioMixer::ToDecibels(float gain) {
    // Zero and negative gains have no logarithm and count as silence.
    return gain > 0 ? std::max(20 * std::log10(gain), kSilence) : kSilence;
}

void AudioMixer::Describe(Fields& fields) {
    fields.Require("levels", levels);
}

float AudioMixer::Level(const std::string& parameter) const {
    return levels.at(parameter);
}

void AudioMixer::SetLevel(const std::string& parameter, float decibels) {
    levels.at(parameter) = decibels;
}

}  // namespace qm
