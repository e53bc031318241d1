/*
 * Plays clips on audio sources reached through data assets. An emitter passes its position and
 * clip to a pool asset, which picks an idle source. A single shared source is stored in its asset
 * when AudioSourceInstance is created, and SetClip relies on that.
 */
#include "core/sound/shared_sources.h"

namespace qm {

QM_REGISTER(AudioSourcePool);
QM_REGISTER(AudioSourcePoolSO);
QM_REGISTER(AudioEmitter);
QM_REGISTER(AudioSourceSO);
QM_REGISTER(AudioSourceInstance);

void AudioSourcePoolSO::Describe(Fields& fields) {
    // Lambdas pick one overload of PlayClip and fill in the default volume, which a member pointer
    // could not.
    fields.Operation("PlayClip", [this](SoundClip clip) { PlayClip(clip); });
    fields.Operation("PlayClipIgnoreSpace", [this](SoundClip clip) { PlayClipIgnoreSpace(clip); });
}

void AudioSourcePoolSO::PlayClip(Vec2 position, SoundClip clip) {
    AudioSource& source = FreeSource();
    source.node->SetPosition(position);
    source.Play(clip);
}

void AudioSourcePoolSO::PlayClip(SoundClip clip) {
    PlayClip(Value->node->Position(), clip);
}

void AudioSourcePoolSO::PlayClipIgnoreSpace(SoundClip clip, float volume) {
    // The source stays wherever it last was, as no position is set.
    AudioSource& source = FreeSource();
    source.SetVolume(volume);
    source.Play(clip);
}

AudioSource& AudioSourcePoolSO::FreeSource() {
    // Passes over busy sources, so a new clip does not cut off one still sounding.
    return *Value->GetFirst([](AudioSource& source) { return !source.IsPlaying(); });
}

void AudioEmitter::Describe(Fields& fields) {
    fields.Require("SourcePool", SourcePool);
    fields.Operation("PlayClip", &AudioEmitter::PlayClip);
}

void AudioEmitter::PlayClip(SoundClip clip) {
    SourcePool->PlayClip(node->Position(), clip);
}

void AudioSourceSO::Describe(Fields& fields) {
    fields.Operation("SetClip", &AudioSourceSO::SetClip);
}

void AudioSourceSO::SetClip(SoundClip clip) {
    Value->Stop();
    Value->Play(clip);
}

void AudioSourceInstance::Describe(Fields& fields) {
    ExtensionBehaviour::Describe(fields);
    fields.Require("Source", Source);
}

void AudioSourceInstance::OnCreate() {
    Source->Value = &Wrapped();
}

}  // namespace qm
