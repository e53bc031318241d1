#pragma once

#include "core/sound/sound_type.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace qm {

// Lets content wire a signal or an animation event to a sound. Silent in a run without a sound manager.
class PlaySound : public Component {
public:
    void Describe(Fields& fields) override;
    void PlayDefaultSound(SoundType type);
    void PlaySingle(SoundClip clip);
};

}  // namespace qm
