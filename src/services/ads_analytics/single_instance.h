#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace qm {

// Makes `candidate` the instance, which outlives scenes, unless there is one; then its node is destroyed.
template <class T>
void ClaimOrDestroy(Ref<T>& instance, T* candidate) {
    if (instance) {
        candidate->SetEnabled(false);
        return Destroy(candidate->node);
    }
    instance = candidate;
    Scenes::KeepAcrossLoads(candidate->node);
}

}  // namespace qm
