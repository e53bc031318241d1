/*
 * Reads clips from content and samples their tracks. Clip::Read takes the plain fields first,
 * sorts the events, then turns each member of tracks into a track through SplitAtNode and
 * ReadKeys; the order matters, since bare values are spread over a length already read. A track
 * read this way holds at least one key, in order of time, which KeyAt and ValueAt count on.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace qm {
namespace {

// Splits "Wing.rotation"; a text without a dot has no node.
std::pair<std::string, std::string> SplitAtNode(const std::string& text) {
    // The last dot counts, so "Body.Wing.rotation" gives the node "Body.Wing".
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos) return {"", text};
    return {text.substr(0, dot), text.substr(dot + 1)};
}

bool IsStepped(ClipProperty property) {
    return property == ClipProperty::active || property == ClipProperty::picture;
}

Clip::Key ReadValue(const Source& source, ClipProperty property, float time, Ease ease) {
    Clip::Key key{time, {}, {}, ease};
    switch (property) {
        case ClipProperty::position:
        case ClipProperty::scale: source.Into(key.value.xy); break;
        case ClipProperty::active: key.value.z = source.Bool(); break;
        case ClipProperty::picture: key.picture = source.Text(); break;
        case ClipProperty::color: {
            const Color color = source.As<Color>();
            key.value = {{color.r, color.g}, color.b};
            break;
        }
        default: source.Into(key.value.z);
    }
    return key;
}

std::vector<Clip::Key> ReadKeys(const Source& source, ClipProperty property, float length, Ease ease) {
    if (!source.IsList()) return {ReadValue(source, property, 0, ease)};
    const size_t count = source.ListSize();
    if (count == 0) source.Reject("a track needs a key");

    std::vector<Clip::Key> keys;
    for (size_t i = 0; i < count; ++i) {
        const Source item = source.Item(i);
        if (!item.IsList()) {
            // Bare values are spread over the clip. The last of a flip-book needs its share of the time too.
            if (length <= 0) source.Reject("values without times need the clip's length");
            // With a length of 2, three numbers land at 0, 1 and 2, while three pictures land at
            // 0, 0.67 and 1.33, so that each shows for a third of the clip.
            keys.push_back(
                ReadValue(item, property, length * Ratio(i, IsStepped(property) ? count : count - 1), ease));
            continue;
        }
        // A timed key is a list of time, value and an optional ease, which replaces the clip's
        // own.
        if (item.ListSize() != 3) item.ExpectListSize(2);
        const Ease keyEase = item.ListSize() == 3 ? item.Item(2).As<Ease>() : ease;
        keys.push_back(ReadValue(item.Item(1), property, item.Item(0).As<float>(), keyEase));
        if (i > 0 && keys[i].time < keys[i - 1].time) item.Reject("the keys' times must not decrease");
    }
    return keys;
}

}  // namespace

const Clip::Key& Clip::Track::KeyAt(float time) const {
    // The search starts at the second key, so a time before the first key still gives the first.
    // With keys at 0, 1 and 1, time 1 gives the third: two keys at one time make a jump.
    const auto next =
        std::find_if(keys.begin() + 1, keys.end(), [time](const Key& key) { return key.time > time; });
    return *(next - 1);
}

ClipValue Clip::Track::ValueAt(float time) const {
    const Key& from = KeyAt(time);
    // KeyAt returns a reference into keys, so the address tells whether a next key exists; from
    // the last one on, its value holds.
    if (&from == &keys.back() || IsStepped(property)) return from.value;
    const Key& to = *(&from + 1);
    return Mix(from.value, to.value, Eased(to.ease, InverseLerp(from.time, to.time, time)));
}

void Clip::Event::Read(const Source& source) {
    source.ExpectListSize(2);
    source.Item(0).Into(time);
    source.Item(1).Into(call);
}

void Clip::Read(const Source& source) {
    Read(source, [](Fields&) {});
}

void Clip::Read(const Source& source, FunctionRef<void(Fields&)> describeMore) {
    Ease ease = Ease::Linear;
    const auto describe = [&](Fields& fields) {
        fields.Add("length", length);
        fields.Add("loop", loop);
        fields.Add("ease", ease);
        fields.Add("events", events);
        describeMore(fields);
    };
    source.IntoFields(describe, {"tracks"});
    // Stable, so events at the same time are called in the order they were written.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });

    float end = events.empty() ? 0 : events.back().time;
    if (source.Has("tracks")) {
        source.Member("tracks").ForEachMember([&](const std::string& name, const Source& keys) {
            const auto [node, propertyName] = SplitAtNode(name);
            const std::optional<ClipProperty> property = ParseEnum<ClipProperty>(propertyName);
            if (!property) keys.Reject("a clip cannot change " + propertyName);
            tracks.push_back({node, *property, ReadKeys(keys, *property, length, ease)});
            end = std::max(end, tracks.back().keys.back().time);
        });
    }
    // Without a length the clip ends at its last key or event: keys up to 1.5 and an event at 2
    // give 2.
    if (length <= 0) length = end;
    if (end > length) source.Reject("a key or event lies beyond the clip's length");
}

}  // namespace qm
