#pragma once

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

}  // namespace qm
