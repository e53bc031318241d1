#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace qm {

// Gives an effect its sound.
class SoundOnEnable : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("clip", clip); }
    void OnEnable() override;

private:
    SoundClip clip;
};

}  // namespace qm
