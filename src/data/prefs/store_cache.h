#pragma once

#include <algorithm>

#include "engine/base/object.h"
#include "platform/prefs.h"

namespace qm {

// A collection that mirrors part of the store: built on its first read, and again after the store is wiped.
// It stays at one address, so a reference to it never dangles.
template <class T>
class StoreCache : public Object {
public:
    StoreCache() {
        Prefs::Wiped().Connect(this, [this] { isBuilt = false; });
    }

    template <class Build>
    T& Get(Build build) {
        if (!isBuilt) {
            value = build();
            isBuilt = true;
        }
        return value;
    }

private:
    T value;
    bool isBuilt = false;
};

// A damaged file, or a copy made by a later version, may hold a level beyond its table: the top level is as
// much of it as this version knows.
inline int KnownLevel(int stored, int levelCount) {
    return std::clamp(stored, 0, std::max(levelCount - 1, 0));
}

}  // namespace qm
