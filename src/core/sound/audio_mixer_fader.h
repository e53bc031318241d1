#pragma once

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace qm {

class AudioMixerFaderInstance;

// Fades one level of a mixer in real time, evenly in volume rather than in decibels.
class AudioMixerFader : public Asset {
public:
    void Describe(Fields& fields) override;
    // From 0 to 1. Takes over from a fade that is under way.
    void StartFade(float targetVolume);

    Ref<AudioMixerFaderInstance> Instance;

private:
    Routine Fade(float targetVolume);

    Ref<AudioMixer> Mixer;
    std::string ParameterName;
    float Duration = 1;
};

// Runs a fader's routine, which an asset cannot do for itself.
class AudioMixerFaderInstance : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("Source", Source); }
    void OnCreate() override { Source->Instance = this; }

private:
    Ref<AudioMixerFader> Source;
};

}  // namespace qm
