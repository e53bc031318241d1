/*
 * Keeps the time of one clip and turns it into poses, due events and a finish. Start notes where
 * each affected channel stands, Show blends from there to the clip or to rest, and NextEvent and
 * TakeFinish are asked after time has moved on. The rig must have the clip bound before Start.
 */
#include "engine/animation/playhead.h"

#include <algorithm>

namespace qm {

void Playhead::Start(Rig& rig, const Clip* clip, bool looping, float blendSeconds) {
    // A fade that is cut short goes on from the value it has reached, without a jump.
    for (Fade& fade : fades) fade.from = rig.channel(fade.channel).Read();
    for (const Clip* involved : {playing, clip}) {
        if (involved == nullptr) continue;
        for (const int channel : rig.ChannelsOf(*involved)) {
            const auto isSame = [channel](const Fade& fade) { return fade.channel == channel; };
            if (std::none_of(fades.begin(), fades.end(), isSame))
                fades.push_back({channel, rig.channel(channel).Read()});
        }
    }
    playing = clip;
    loop = looping && clip != nullptr && clip->length > 0;
    blend = blendSeconds;
    time = 0;
    shownKeys.assign(clip ? clip->tracks.size() : 0, nullptr);
    settled = false;
    eventsPassed = 0;
    finishTaken = false;
}

// Switching a node runs its hooks, which may start another clip here: hence the indexes and the checks.
void Playhead::Show(Rig& rig, bool again) {
    if (settled && !again) return;
    const Clip* const clip = playing;
    const std::span<const int> channels = clip ? rig.ChannelsOf(*clip) : std::span<const int>();
    // With a blend of 0.2 and 0.05 seconds gone this is 0.25; with no blend the test gives 1
    // before any division by 0.
    const float weight = time >= blend ? 1 : static_cast<float>(time / blend);
    const float at = static_cast<float>(loop ? std::fmod(time, clip->length) : time);
    // Set before anything is written: a Start made by a hook resets it, and setting it later would
    // undo that.
    settled = weight == 1 && !isRunning();

    for (size_t i = 0; i < fades.size() && playing == clip; ++i) {
        const Fade fade = fades[i];
        if (std::find(channels.begin(), channels.end(), fade.channel) != channels.end()) continue;
        Channel& channel = rig.channel(fade.channel);
        channel.Write(channel.Between(fade.from, channel.rest, weight));
    }
    if (weight == 1 && playing == clip) fades.clear();

    for (size_t i = 0; i < channels.size() && playing == clip; ++i) {
        const Clip::Track& track = clip->tracks[i];
        Channel& channel = rig.channel(channels[i]);
        if (track.property == ClipProperty::picture) {
            const Clip::Key& key = track.KeyAt(at);
            if (std::exchange(shownKeys[i], &key) != &key) channel.ShowPicture(key.picture);
            continue;
        }
        ClipValue value = channel.Posed(track, at);
        for (const Fade& fade : fades) {
            if (fade.channel == channels[i]) value = channel.Between(fade.from, value, weight);
        }
        channel.Write(value);
    }
}

const WiredCall* Playhead::NextEvent(const Rig& rig) {
    if (playing == nullptr || playing->events.empty()) return nullptr;
    // With events at 0.5 and 1 in a looping clip of length 2, the fourth call has round 1 and
    // event 1, so it is due at 3.
    const int round = eventsPassed / Count(playing->events);
    const int event = eventsPassed % Count(playing->events);
    const double due = double{playing->length} * round + playing->events[event].time;
    if ((round > 0 && !loop) || due > time) return nullptr;
    // Counted before the call is run, so a call that raises is not handed out again.
    ++eventsPassed;
    return &rig.CallOf(*playing, event);
}

bool Playhead::TakeFinish() {
    return playing != nullptr && hasPlayedThrough() && !std::exchange(finishTaken, true);
}

float Playhead::normalizedTime() const {
    return playing != nullptr && playing->length > 0 ? static_cast<float>(time / playing->length) : 1;
}

}  // namespace qm
