/*
 * Passes the component's clip on to be played on each enable.
 */
#include "core/sound/sound_on_enable.h"

#include "core/sound/sound_manager.h"

namespace qm {

QM_REGISTER(SoundOnEnable);

void SoundOnEnable::OnEnable() {
    PlaySound(clip);
}

}  // namespace qm
