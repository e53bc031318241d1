#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/tween/easing.h"

namespace qm {

// What a track changes. Positions and rotations are added to the node's rest pose and scales multiply it, so
// one clip suits many nodes; the others are set as they stand. `color` leaves the alpha alone.
QM_ENUM(ClipProperty, position, x, y, rotation, scale, alpha, color, active, picture);

// The value of any property but a picture: as many of the numbers as it needs.
struct ClipValue {
    Vec2 xy{0, 0};
    float z = 0;
};

inline ClipValue Mix(ClipValue from, ClipValue to, float t) {
    return {LerpUnclamped(from.xy, to.xy, t), LerpUnclamped(from.z, to.z, t)};
}

// Keyframes for a node and its descendants, and operations to call along the way. See docs/content/motion.md.
struct Clip {
    struct Key {
        float time = 0;
        ClipValue value;
        std::string picture;
        Ease ease = Ease::Linear;  // Of the way to this key.
    };

    struct Track {
        // The last key that the time has reached, or else the first.
        const Key& KeyAt(float time) const;
        ClipValue ValueAt(float time) const;

        std::string node;  // Empty for the animated node itself.
        ClipProperty property = ClipProperty::position;
        std::vector<Key> keys;
    };

    struct Event {
        void Read(const Source& source);

        float time = 0;
        std::string call;  // As wired to a signal. A clip is shared, so each rig resolves it for itself.
    };

    // `describeMore` lists the fields of a record that is a clip and more.
    void Read(const Source& source, FunctionRef<void(Fields&)> describeMore);
    void Read(const Source& source);

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  // In order of time.
};

}  // namespace qm
