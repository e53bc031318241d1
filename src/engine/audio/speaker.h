#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/sound_clip.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace qm {

// The sound device, through SDL2_mixer. It is told what to do and never asked, so the game cannot come to
// depend on it.
class Speaker {
public:
    static constexpr int kChannels = 32;
    // One channel more, which decodes as it plays instead of holding its clip in memory.
    static constexpr int kStream = kChannels;

    // Null when the machine has no sound device.
    static std::unique_ptr<Speaker> Open();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Replaces whatever the channel was playing.
    void Play(int channel, const SoundClip& clip, bool looping);
    void Stop(int channel);
    void SetGain(int channel, float gain);
    void SetPaused(int channel, bool paused);

private:
    Speaker() = default;

    // Null when the file cannot be decoded.
    Mix_Chunk* Samples(const SoundClip& clip);

    std::map<std::string, Mix_Chunk*> samples;
    _Mix_Music* stream = nullptr;
};

}  // namespace qm
