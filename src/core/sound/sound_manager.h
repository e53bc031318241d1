#pragma once

#include "core/sound/sound_type.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace qm {

// Plays all music and effects, honouring the player's two switches. The first one lives for the whole run.
class SoundManager : public Component {
public:
    // Ahead of whatever plays a sound as it is created.
    static constexpr int kOrder = -100;
    static inline Ref<SoundManager> instance;

    // The database's clip for a type.
    static SoundClip DefaultClip(SoundType type);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

    // With music switched off the clip is only remembered, and starts when it is switched on.
    void PlayMusic(SoundClip clip, bool looping = true);
    void PlayDefaultSound(SoundType type);
    // With `pauseMusic`, the music is silent while the clip plays.
    void PlaySingle(SoundClip clip, float volume = 1, bool pauseMusic = false);
    // The delay is in game time, so a paused battle holds it.
    void PlaySingleWithDelay(SoundClip clip, float volume, float delayTime, bool pauseMusic = false);
    // The same, but silent if `enemy` has gone in the meantime.
    void PlayerSingleLazeDelay(SoundClip clip, float volume, float delayTime, Ref<Node> enemy,
                               bool pauseMusic = false);

    Ref<AudioSource> musicSource;
    Ref<AudioSource> soundSource;
    Ref<AudioSource> noise;  // The player's engine.

private:
    bool CanPlayEffects() const;
    void PlayEffect(SoundClip clip, float volume, bool pauseMusic);
    // Silences the music for `delay` seconds of real time, then brings it up to full volume.
    Routine PauseMusic(float delay);
};

// Plays an effect through the sound manager; silent in a run that has none.
void PlayClip(SoundClip clip, float volume = 1);

}  // namespace qm
