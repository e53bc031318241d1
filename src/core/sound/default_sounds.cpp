// The sound manager's side of the database's default sounds.

#include "core/sound/sound_manager.h"
#include "data/data_manager.h"

namespace qm {

SoundClip SoundManager::DefaultClip(SoundType type) {
    return DataManager::Instance().defaultSounds.at(type);
}

void SoundManager::PlayDefaultSound(SoundType type) {
    PlaySingle(DefaultClip(type));
}

}  // namespace qm
