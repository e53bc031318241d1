/*
 * Plays music on one source and effects on another, checking the player's switches first. Effects,
 * at once or delayed, meet in PlayEffect, which can also start a routine that mutes the music and
 * raises it again. Callers reach the component through the static instance, set in OnCreate.
 */
#include "core/sound/sound_manager.h"

#include "data/data_manager.h"
#include "data/prefs/key_catalogue.h"
#include "engine/prelude.h"

namespace qm {
namespace {

constexpr float kMusicVolume = 0.4f;
constexpr float kRestoreStep = 0.1f;
constexpr double kRestoreStepSeconds = 0.2;

}  // namespace

QM_REGISTER(SoundManager);

SoundClip SoundManager::DefaultClip(SoundType type) {
    return DataManager::Instance().defaultSounds.at(type);
}

void SoundManager::Describe(Fields& fields) {
    fields.Add("musicSource", musicSource);
    fields.Add("soundSource", soundSource);
    fields.Add("noise", noise);
}

void SoundManager::OnCreate() {
    // A second manager, as from a reloaded scene, removes its own node and leaves the first in
    // place.
    if (instance) {
        Destroy(node);
        return;
    }
    instance = this;
    Scenes::KeepAcrossLoads(node);
}

void SoundManager::OnEnable() {
    if (musicSource) musicSource->SetEnabled(!PlayerPrefsManager::disableMusic());
}

void SoundManager::PlayMusic(SoundClip clip, bool looping) {
    if (!musicSource) return;
    // Stored ahead of the switch check, so the choice is kept even when nothing plays now.
    musicSource->clip = clip;
    musicSource->loop = looping;
    // A wipe or a restored profile changes the switch without telling anybody.
    musicSource->SetEnabled(!PlayerPrefsManager::disableMusic());
    if (PlayerPrefsManager::disableMusic()) return;
    musicSource->SetVolume(kMusicVolume);
    musicSource->Play();
}

void SoundManager::PlayDefaultSound(SoundType type) {
    PlaySingle(DefaultClip(type));
}

void SoundManager::PlaySingle(SoundClip clip, float volume, bool pauseMusic) {
    if (CanPlayEffects()) PlayEffect(clip, volume, pauseMusic);
}

void SoundManager::PlaySingleWithDelay(SoundClip clip, float volume, float delayTime, bool pauseMusic) {
    // The switch is read now, not when the delay ends.
    if (!CanPlayEffects()) return;
    After(Seconds(delayTime), [=, this] { PlayEffect(clip, volume, pauseMusic); });
}

void SoundManager::PlayerSingleLazeDelay(SoundClip clip, float volume, float delayTime, Ref<Node> enemy,
                                         bool pauseMusic) {
    if (!CanPlayEffects()) return;
    After(Seconds(delayTime), [=, this] {
        // Tested after the delay, since the enemy may be gone or inactive by then.
        if (enemy && enemy->IsActive()) PlayEffect(clip, volume, pauseMusic);
    });
}

bool SoundManager::CanPlayEffects() const {
    return soundSource && !PlayerPrefsManager::disableSound();
}

void SoundManager::PlayEffect(SoundClip clip, float volume, bool pauseMusic) {
    soundSource->PlayOneShot(clip, volume);
    if (pauseMusic && musicSource) Run(PauseMusic(clip.length()));
}

Routine SoundManager::PauseMusic(float delay) {
    musicSource->SetVolume(0);
    // Real time, so the music also returns while game time stands still.
    co_await RealSeconds(delay);
    // From 0, steps of 0.1 every 0.2 seconds take about two seconds to reach 1.
    while (musicSource->volume() < 1) {
        musicSource->SetVolume(musicSource->volume() + kRestoreStep);
        co_await RealSeconds(kRestoreStepSeconds);
    }
}

void PlayClip(SoundClip clip, float volume) {
    if (clip && SoundManager::instance) SoundManager::instance->PlaySingle(clip, volume);
}

}  // namespace qm
