/*
 * Plays the database's default clips through the sound manager, with one helper choosing between
 * an immediate and a delayed effect.
 */
#include "core/sound/play_default.h"

#include "core/sound/sound_manager.h"

namespace qm {
namespace {

void Play(SoundType type, float delay, bool pauseMusic) {
    // Leaves before the lookup, so a run without a manager does not touch the database here.
    if (!SoundManager::instance) return;
    const SoundClip clip = SoundManager::DefaultClip(type);
    // A zero or negative delay plays at once.
    if (delay > 0) {
        SoundManager::instance->PlaySingleWithDelay(clip, 1, delay, pauseMusic);
    } else {
        SoundManager::instance->PlaySingle(clip, 1, pauseMusic);
    }
}

}  // namespace

void PlayEffect(SoundType type) {
    Play(type, 0, false);
}

void PlayEffectLater(SoundType type, float delay) {
    Play(type, delay, false);
}

void PlayJingle(SoundType type, float delay) {
    Play(type, delay, true);
}

void PlayMusic(SoundType type) {
    if (SoundManager::instance) SoundManager::instance->PlayMusic(SoundManager::DefaultClip(type));
}

}  // namespace qm
