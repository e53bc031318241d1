/*
 * Plays a clip on the component's own source and books the return to the pool for when it ends.
 */
#include "core/sound/audio.h"

namespace qm {

QM_REGISTER(Audio);

void Audio::Describe(Fields& fields) {
    PooledObject::Describe(fields);
    fields.Require("audioSource", audioSource);
    fields.Operation("PlaySingle", &Audio::PlaySingle);
}

void Audio::PlaySingle(SoundClip clip) {
    audioSource->Play(clip);
    After(Seconds(clip.length()), [this] { ReturnToPool(); });
}

}  // namespace qm
