#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace qm {

// Named levels, in decibels, that audio sources share: turning one down turns down its whole group.
class AudioMixer : public Asset {
public:
    // This level and all below it are silence.
    static constexpr float kSilence = -80;

    static float ToGain(float decibels);
    static float ToDecibels(float gain);

    void Describe(Fields& fields) override;

    // Both raise for a parameter that the asset does not list.
    float Level(const std::string& parameter) const;
    void SetLevel(const std::string& parameter, float decibels);

private:
    OrderedMap<std::string, float> levels;
};

}  // namespace qm
