/*
 * Offers two sound operations to content, both ending in PlaySingle, where a missing sound manager
 * is checked for.
 */
#include "core/sound/play_sound.h"

#include "core/sound/sound_manager.h"

namespace qm {

QM_REGISTER(PlaySound);

void PlaySound::Describe(Fields& fields) {
    fields.Operation("PlayDefaultSound", &PlaySound::PlayDefaultSound);
    fields.Operation("PlaySingle", &PlaySound::PlaySingle);
}

void PlaySound::PlayDefaultSound(SoundType type) {
    // The lookup happens even without a manager.
    PlaySingle(SoundManager::DefaultClip(type));
}

void PlaySound::PlaySingle(SoundClip clip) {
    if (SoundManager::instance) SoundManager::instance->PlaySingle(clip);
}

}  // namespace qm
