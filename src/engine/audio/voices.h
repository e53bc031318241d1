#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/speaker.h"
#include "engine/base/object.h"

namespace qm {

class AudioSource;

// One clip that is sounding.
struct Voice {
    Ref<AudioSource> source;
    SoundClip clip;
    float volume = 1;  // On top of the source's.
    bool oneShot = false;
    bool looping = false;
    bool paused = false;
    float elapsed = 0;
    float appliedGain = -1;

    bool IsBusy() const { return source && (looping || elapsed < clip.length()); }
};

// Everything that is sounding in this run. It keeps time by frames and by the clips' lengths, so it behaves
// the same with a sound device and without.
class Voices : public Object {
public:
    // More copies of one clip, or copies closer together, only make it louder.
    static constexpr int kMaxCopies = 4;
    static constexpr float kMinSecondsApart = 0.045f;

    Voices();

    // When every voice is busy, the one-shot that is nearest its end gives way.
    void Start(Voice voice, bool streamed);
    // The source's own clip, and optionally its one-shots.
    void Stop(const AudioSource& source, bool oneShotsToo);
    void SetPaused(const AudioSource& source, bool paused);

    std::vector<Voice> Sounding() const;

private:
    static constexpr int kNoChannel = -1;

    int ChannelFor(const Voice& wanted) const;
    void Advance();
    void ApplyGain(int channel);
    void ApplyPause(int channel);
    void OnAppPause(bool paused);

    std::array<Voice, Speaker::kStream + 1> channels;
    std::unique_ptr<Speaker> speaker;
    bool appPaused = false;
};

}  // namespace qm
