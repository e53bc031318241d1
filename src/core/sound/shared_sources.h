// Audio sources of a scene that other scenes and templates reach through a data asset.
#pragma once

#include "core/pools/rotating_pool.h"
#include "core/wiring/extension_behaviour.h"
#include "engine/audio/audio_source.h"

namespace qm {

using AudioSourcePool = RotatingPool<AudioSource>;

// Plays each clip on a pooled source that has fallen silent.
class AudioSourcePoolSO : public PoolHandle<AudioSource> {
public:
    void Describe(Fields& fields) override;

    void PlayClip(Vec2 position, SoundClip clip);
    // At the pool's own position.
    void PlayClip(SoundClip clip);
    void PlayClipIgnoreSpace(SoundClip clip, float volume = 1);

private:
    AudioSource& FreeSource();
};

// Plays clips from a pool at its node's position.
class AudioEmitter : public Component {
public:
    void Describe(Fields& fields) override;
    void PlayClip(SoundClip clip);

private:
    Ref<AudioSourcePoolSO> SourcePool;
};

// One shared source.
class AudioSourceSO : public Asset {
public:
    void Describe(Fields& fields) override;
    // Cuts off whatever the source was playing.
    void SetClip(SoundClip clip);

    Ref<AudioSource> Value;
};

// Publishes an audio source through an AudioSourceSO.
class AudioSourceInstance : public ExtensionBehaviour<AudioSource> {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<AudioSourceSO> Source;
};

}  // namespace qm
