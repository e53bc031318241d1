/*
 * Forwards a component's calls to the run's shared Voices, which holds what is sounding, while the
 * source keeps only its settings. It hands itself over as the key by which Voices later finds its
 * channels to stop or pause. Voices reads Gain back as it advances, so a new volume is heard
 * without another Play.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/voices.h"
#include "engine/base/run_state.h"

namespace qm {

QM_REGISTER(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", clip);
    fields.Add("loop", loop);
    fields.Add("volume", ownVolume);
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("streamed", streamed);
    fields.Add("mixer", mixer);
    fields.Add("mixerParameter", mixerParameter);
    fields.Operation("Play", [this] { Play(); });
    fields.Operation("Stop", &AudioSource::Stop);
    fields.Operation("SetVolume", &AudioSource::SetVolume);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    Voices& voices = RunState<Voices>();
    // One-shots are spared, so restarting the clip does not cut off effects sounding over it. This
    // comes before the check below, so Play with an empty clip still ends the old one.
    voices.Stop(*this, /*oneShotsToo=*/false);
    if (IsLive() && clip) voices.Start({.source = this, .clip = clip, .looping = loop}, streamed);
}

void AudioSource::Play(SoundClip newClip) {
    clip = std::move(newClip);
    Play();
}

void AudioSource::PlayOneShot(SoundClip sound, float volumeScale) {
    if (!IsLive() || !sound) return;
    RunState<Voices>().Start({.source = this, .clip = sound, .volume = volumeScale, .oneShot = true},
                             /*streamed=*/false);
}

void AudioSource::Stop() {
    RunState<Voices>().Stop(*this, /*oneShotsToo=*/true);
}

void AudioSource::Pause() {
    RunState<Voices>().SetPaused(*this, true);
}

void AudioSource::Resume() {
    RunState<Voices>().SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    const std::vector<Voice> sounding = RunState<Voices>().Sounding();
    return std::any_of(sounding.begin(), sounding.end(), [this](const Voice& v) { return v.source == this; });
}

void AudioSource::SetVolume(float value) {
    ownVolume = std::clamp(value, 0.0f, 1.0f);
}

// Worked out afresh on each call, so a moved mixer level reaches sounds that have already started.
float AudioSource::Gain() const {
    return mixer ? ownVolume * AudioMixer::ToGain(mixer->Level(mixerParameter)) : ownVolume;
}

}  // namespace qm
