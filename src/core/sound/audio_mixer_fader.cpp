/*
 * Fades a mixer level through a routine on the component in Instance, which must be created before
 * StartFade.
 */
#include "core/sound/audio_mixer_fader.h"

#include <algorithm>
#include <cmath>

namespace qm {

QM_REGISTER(AudioMixerFader);
QM_REGISTER(AudioMixerFaderInstance);

void AudioMixerFader::Describe(Fields& fields) {
    fields.Require("Mixer", Mixer);
    fields.Add("ParameterName", ParameterName);
    fields.Add("Duration", Duration);
    fields.Operation("StartFade", &AudioMixerFader::StartFade);
}

void AudioMixerFader::StartFade(float targetVolume) {
    // An older fade left running would keep writing the same level.
    Instance->StopAllRoutines();
    Instance->Run(Fade(std::clamp(targetVolume, 0.0f, 1.0f)));
}

Routine AudioMixerFader::Fade(float targetVolume) {
    const float start = AudioMixer::ToGain(Mixer->Level(ParameterName));
    for (float time = Time::RealDelta(); time < Duration; time += Time::RealDelta()) {
        Mixer->SetLevel(ParameterName,
                        AudioMixer::ToDecibels(std::lerp(start, targetVolume, time / Duration)));
        co_await NextFrame();
    }
    // Sets the exact target, which the loop stops short of; with a Duration of 0 this is the only
    // step.
    Mixer->SetLevel(ParameterName, AudioMixer::ToDecibels(targetVolume));
}

}  // namespace qm
