#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animated.h"

namespace qm {

// Plays named clips as it is told, on tracks that run side by side, higher ones over lower ones. A clip that
// ends holds its last pose. Enabling the player clears the tracks.
class ClipPlayer : public Animated {
public:
    static constexpr int kTracks = 3;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    // On track 0, unless it is playing already. It loops if the clip says so.
    void Play(std::string_view clip);
    // Puts what the clip has moved back to rest.
    void Stop(std::string_view clip);
    bool IsPlaying(std::string_view clip) const;
    bool HasClip(std::string_view clip) const { return clips && clips->contains(clip); }

    // These raise for a clip that the player lacks.
    void SetAnimation(int track, std::string_view clip, bool loop);
    // Follows the track's clip once that has played through.
    void AddAnimation(int track, std::string_view clip, bool loop);
    void ClearTrack(int track);

    std::string startingAnimation;             // Played whenever the player is enabled.
    Signal<int, std::string_view> onComplete;  // Track and clip, when that has played through.

private:
    using Clips = OrderedMap<std::string, Clip>;

    struct Cue {
        const Clips::value_type* clip = nullptr;
        bool loop = false;
    };

    struct Track {
        std::string_view name;
        Playhead playhead;
        std::vector<Cue> queue;
        bool stale = false;  // Left over from before the player was last disabled.
    };

    const Clips::value_type& Find(std::string_view clip) const;
    void Start(Track& track, Cue cue);

    std::shared_ptr<Clips> clips;
    std::array<Track, kTracks> tracks;
};

}  // namespace qm
