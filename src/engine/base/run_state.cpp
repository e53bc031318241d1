#include "engine/base/run_state.h"

#include <vector>

#include "engine/base/object.h"

namespace qm {
namespace {

std::vector<void (*)()>& Releases() {
    static auto& releases = *new std::vector<void (*)()>;
    return releases;
}

struct RunOwner : Object {};

}  // namespace

void detail::AtRunEnd(void (*release)()) {
    Releases().push_back(release);
}

Object* WholeRun() {
    return &RunState<RunOwner>();
}

void ReleaseRunState() {
    // A destructor may bring other state back to life; it is released in turn.
    while (!Releases().empty()) {
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

}  // namespace qm
