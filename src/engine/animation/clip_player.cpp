/*
 * Runs named clips on a few tracks, each with its own playhead and queue, over one shared rig. A
 * change of clip goes through Start, which interrupts, binds, starts the playhead and shows the
 * tracks again from the lowest up. Advance starts a queued clip once the current one has played
 * through, then moves time on, shows the pose, runs events and reports completion.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

namespace qm {

QM_REGISTER(ClipPlayer);

void ClipPlayer::Describe(Fields& fields) {
    Animated::Describe(fields);
    fields.Add("clips", clips);
    fields.Add("startingAnimation", startingAnimation);
    fields.Operation("Play", &ClipPlayer::Play);
    fields.Operation("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    for (Track& track : tracks) {
        if (track.stale) Start(track, {});
    }
    // A clip set on track 0 while the player was off is not stale, and it takes precedence over
    // the starting one.
    if (!startingAnimation.empty() && tracks[0].name.empty()) Play(startingAnimation);
}

void ClipPlayer::OnDisable() {
    Animated::OnDisable();
    for (Track& track : tracks) {
        track.queue.clear();
        // The pose is left as it is while the player is off; the next OnEnable puts the marked
        // tracks to rest.
        track.stale = !track.name.empty();
    }
}

void ClipPlayer::Advance(float seconds) {
    for (int i = 0; i < kTracks && IsLive(); ++i) {
        Track& track = tracks[i];
        // An empty track counts as played through, so its first cue starts in the next Advance; a
        // looping clip gives way after its first round.
        if (!track.queue.empty() && track.playhead.hasPlayedThrough()) {
            const Cue cue = track.queue.front();
            track.queue.erase(track.queue.begin());
            Start(track, cue);
        }
        track.playhead.Advance(seconds);
        track.playhead.Show(rig, false);
        if (RunEvents(track.playhead) && track.playhead.TakeFinish()) onComplete.Emit(i, track.name);
    }
}

void ClipPlayer::Play(std::string_view clip) {
    if (!IsPlaying(clip)) SetAnimation(0, clip, Find(clip).second.loop);
}

void ClipPlayer::Stop(std::string_view clip) {
    for (int i = 0; i < kTracks; ++i) {
        if (tracks[i].name == clip) ClearTrack(i);
    }
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    return std::any_of(tracks.begin(), tracks.end(), [&](const Track& track) {
        return track.name == clip && !track.stale && track.playhead.isRunning();
    });
}

void ClipPlayer::SetAnimation(int track, std::string_view clip, bool loop) {
    tracks.at(track).queue.clear();
    Start(tracks[track], {&Find(clip), loop});
}

void ClipPlayer::AddAnimation(int track, std::string_view clip, bool loop) {
    tracks.at(track).queue.push_back({&Find(clip), loop});
}

void ClipPlayer::ClearTrack(int track) {
    tracks.at(track).queue.clear();
    Start(tracks[track], {});
}

const ClipPlayer::Clips::value_type& ClipPlayer::Find(std::string_view clip) const {
    if (!HasClip(clip)) Fail("'{}' has no clip {}", node->name, clip);
    return *std::find_if(clips->begin(), clips->end(),
                         [&](const auto& entry) { return entry.first == clip; });
}

void ClipPlayer::Start(Track& track, Cue cue) {
    Interrupt();
    if (cue.clip) {
        // All the clips are bound before the first of them moves anything, so that no rest value
        // is read from a pose of this player.
        for (const auto& entry : *clips) rig.Bind(*node, entry.second);
    }
    track.name = cue.clip ? std::string_view(cue.clip->first) : std::string_view();
    track.stale = false;
    track.playhead.Start(rig, cue.clip ? &cue.clip->second : nullptr, cue.loop);
    track.playhead.Show(rig, true);
    // What that has put back to rest may be another track's to show.
    for (Track& other : tracks) other.playhead.Show(rig, !other.stale);
}

}  // namespace qm
