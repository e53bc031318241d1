#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <span>

#include <alsa/error.h>  // After <cstdarg>, which it needs.

#include "engine/base/log.h"

namespace qm {
namespace {

constexpr int kRate = 44100;  // The rate that the build renders at.
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr float kKnee = 0.7f;

// Rounds off the peaks of a crowded moment, which would otherwise crackle. Runs on the device's thread.
void SoftenPeaks(void*, Uint8* bytes, int size) {
    for (float& sample : std::span(reinterpret_cast<float*>(bytes), size / sizeof(float))) {
        const float excess = std::abs(sample) - kKnee;
        if (excess > 0) sample = std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
    }
}

// The system's sound library prints every complaint to the terminal, such as one for each device that it
// looks for on a machine without a sound card. They go to the log instead; a device that cannot be opened is
// still reported below, and the game plays on in silence.
void LogSoundLibrary(const char* /*file*/, int /*line*/, const char* function, int /*error*/,
                     const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Info("Sound library, {}: {}", function, text);
}

void ReportUnplayable(const SoundClip& clip) {
    Log::Error("Cannot play {}: {}", clip.name(), Mix_GetError());
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    snd_lib_error_set_handler(LogSoundLibrary);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
            Mix_AllocateChannels(kChannels);
            Mix_SetPostMix(SoftenPeaks, nullptr);
            return std::unique_ptr<Speaker>(new Speaker);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning("Playing on in silence: {}", SDL_GetError());
    return nullptr;
}

Speaker::~Speaker() {
    Stop(kStream);
    for (const auto& [name, chunk] : samples) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(int channel, const SoundClip& clip, bool looping) {
    const int repeats = looping ? -1 : 0;
    if (channel != kStream) {
        if (Mix_Chunk* chunk = Samples(clip)) Mix_PlayChannel(channel, chunk, repeats);
        return;
    }
    Stop(kStream);
    stream = Mix_LoadMUS(clip.file().c_str());
    if (stream == nullptr || Mix_PlayMusic(stream, repeats) != 0) ReportUnplayable(clip);
}

void Speaker::Stop(int channel) {
    if (channel == kStream) {
        Mix_FreeMusic(stream);
        stream = nullptr;
    } else {
        Mix_HaltChannel(channel);
    }
}

void Speaker::SetGain(int channel, float gain) {
    const int volume = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
    channel == kStream ? Mix_VolumeMusic(volume) : Mix_Volume(channel, volume);
}

void Speaker::SetPaused(int channel, bool paused) {
    if (channel == kStream) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

Mix_Chunk* Speaker::Samples(const SoundClip& clip) {
    const auto [entry, isNew] = samples.try_emplace(clip.name());
    if (isNew) {
        entry->second = Mix_LoadWAV(clip.file().c_str());
        if (entry->second == nullptr) ReportUnplayable(clip);
    }
    return entry->second;
}

}  // namespace qm
