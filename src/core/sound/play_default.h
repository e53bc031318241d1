// The database's sounds by type. All are silent in a run that has no sound manager.
#pragma once

#include "core/sound/sound_type.h"

namespace qm {

void PlayEffect(SoundType type);
// After some game time.
void PlayEffectLater(SoundType type, float delay);
// The music is silent while it plays.
void PlayJingle(SoundType type, float delay = 0);
void PlayMusic(SoundType type);

}  // namespace qm
