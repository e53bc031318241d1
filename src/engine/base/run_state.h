#pragma once

namespace qm {

class Object;

namespace detail {

template <class T>
inline T* runInstance = nullptr;

void AtRunEnd(void (*release)());

}  // namespace detail

// The one T of this run: made on first use, destroyed with the engine. All static state lives here, so a
// second run in the same process starts clean.
template <class T>
T& RunState() {
    if (detail::runInstance<T> == nullptr) [[unlikely]] {
        detail::runInstance<T> = new T();
        detail::AtRunEnd([] {
            delete detail::runInstance<T>;
            detail::runInstance<T> = nullptr;
        });
    }
    return *detail::runInstance<T>;
}

// An owner for callbacks that should last until the run ends.
Object* WholeRun();

// Destroys all run state, newest first. The engine calls it.
void ReleaseRunState();

}  // namespace qm
