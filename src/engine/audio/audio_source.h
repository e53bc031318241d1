#pragma once

#include <string>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace qm {

class AudioMixer;

// Plays one clip of its own, and any number of one-shots over it. Sound runs in real time, whatever the time
// scale. A source that is not live is silent, and ignores calls to play.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts `clip` from its beginning.
    void Play();
    void Play(SoundClip newClip);
    void PlayOneShot(SoundClip sound, float volumeScale = 1);
    void Stop();
    void Pause();
    void Resume();
    // One-shots count; what is paused does not.
    bool IsPlaying() const;

    // From 0 to 1.
    float volume() const { return ownVolume; }
    void SetVolume(float value);
    // The volume after the mixer.
    float Gain() const;

    // Both take effect at the next Play.
    SoundClip clip;
    bool loop = false;

private:
    float ownVolume = 1;
    bool playOnEnable = false;
    bool streamed = false;  // For music. Only one streamed source sounds at a time.
    Ref<AudioMixer> mixer;
    std::string mixerParameter;
};

}  // namespace qm
