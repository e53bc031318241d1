/*
 * Keeps a table of what sounds on each channel and mirrors it to the speaker, if there is one.
 * Start picks a channel, fills it and tells the device; Advance then adds real time and passes on
 * changed gains. Whether a voice is busy follows from the table alone, never from the device.
 */
#include "engine/audio/voices.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace qm {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

// How soon a channel can be had. It goes on falling after a clip's end, so the longest idle is taken first:
// the device lags a little behind the frames.
float SecondsUntilFree(const Voice& voice) {
    // A channel without a source goes before one that has merely finished. A one-shot of 2 seconds
    // gives 0.5 at 1.5 seconds and -0.3 at 2.3; a source's own clip gives infinity while busy, so
    // it is not displaced.
    if (!voice.source) return -kNever;
    return voice.IsBusy() && !voice.oneShot ? kNever : voice.clip.length() - voice.elapsed;
}

}  // namespace

Voices::Voices() : speaker(Engine::IsHeadless() ? nullptr : Speaker::Open()) {
    Engine::On(Phase::Effects).Connect(this, &Voices::Advance);
    Engine::OnPause().Connect(this, &Voices::OnAppPause);
}

void Voices::Start(Voice voice, bool streamed) {
    const int channel = streamed ? Speaker::kStream : ChannelFor(voice);
    if (channel == kNoChannel) return;
    channels[channel] = std::move(voice);
    // A new voice's applied gain is -1, which no clamped gain equals, so the volume is sent before
    // the first sample plays. The pause follows Play, because it acts on what the channel is
    // already playing.
    ApplyGain(channel);
    if (speaker) speaker->Play(channel, channels[channel].clip, channels[channel].looping);
    ApplyPause(channel);
}

int Voices::ChannelFor(const Voice& wanted) const {
    int soonest = 0;
    int oldestCopy = kNoChannel;
    int copies = 0;
    for (int channel = 0; channel < Speaker::kChannels; ++channel) {
        const Voice& voice = channels[channel];
        if (SecondsUntilFree(voice) < SecondsUntilFree(channels[soonest])) soonest = channel;
        if (!wanted.oneShot || !voice.oneShot || voice.clip != wanted.clip || !voice.IsBusy()) continue;
        // A copy that is no louder than one just started is dropped. At 60 frames a second, one
        // asked for two frames later (0.033 s) is dropped, and three frames later (0.05 s) it may
        // play.
        if (voice.elapsed < kMinSecondsApart && voice.volume >= wanted.volume) return kNoChannel;
        if (copies++ == 0 || voice.elapsed > channels[oldestCopy].elapsed) oldestCopy = channel;
    }
    // At the limit the copy that has played longest is replaced, even if other channels are free.
    if (copies >= kMaxCopies) return oldestCopy;
    return SecondsUntilFree(channels[soonest]) == kNever ? kNoChannel : soonest;
}

void Voices::Stop(const AudioSource& source, bool oneShotsToo) {
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
        Voice& voice = channels[channel];
        if (voice.source != &source || (voice.oneShot && !oneShotsToo)) continue;
        voice = {};
        if (speaker) speaker->Stop(channel);
    }
}

void Voices::SetPaused(const AudioSource& source, bool paused) {
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
        if (channels[channel].source != &source) continue;
        channels[channel].paused = paused;
        ApplyPause(channel);
    }
}

std::vector<Voice> Voices::Sounding() const {
    std::vector<Voice> sounding;
    std::copy_if(channels.begin(), channels.end(), std::back_inserter(sounding),
                 [](const Voice& voice) { return voice.IsBusy() && !voice.paused; });
    return sounding;
}

void Voices::Advance() {
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
        Voice& voice = channels[channel];
        if (!voice.source) continue;
        if (!voice.paused && !appPaused) voice.elapsed += Time::RealDelta();
        // Done for paused voices too, so they resume at the current volume.
        ApplyGain(channel);
    }
}

void Voices::ApplyGain(int channel) {
    if (!speaker) return;
    Voice& voice = channels[channel];
    // Reads the source, so the voice must have one; Advance skips those that do not.
    const float gain = std::clamp(voice.volume * voice.source->Gain(), 0.0f, 1.0f);
    if (gain != voice.appliedGain) speaker->SetGain(channel, gain);
    voice.appliedGain = gain;
}

void Voices::ApplyPause(int channel) {
    if (speaker) speaker->SetPaused(channel, appPaused || channels[channel].paused);
}

void Voices::OnAppPause(bool paused) {
    appPaused = paused;
    for (int channel = 0; channel < std::ssize(channels); ++channel) ApplyPause(channel);
}

}  // namespace qm
