#pragma once

#include "core/pools/pooled_object.h"
#include "engine/audio/audio_source.h"

namespace qm {

// A pooled player for one clip, which returns to its pool when the clip is over.
class Audio : public PooledObject {
public:
    void Describe(Fields& fields) override;
    void PlaySingle(SoundClip clip);

private:
    Ref<AudioSource> audioSource;
};

}  // namespace qm
