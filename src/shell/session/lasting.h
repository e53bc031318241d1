#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace qm {

// A component of which the first one lives for the run. A copy that a reloaded scene brings removes itself.
template <class T>
class Lasting : public Component {
public:
    static inline Ref<T> Instance;

    void OnCreate() override {
        if (Instance) return Destroy(node);
        Instance = static_cast<T*>(this);
        Scenes::KeepAcrossLoads(node);
    }
};

}  // namespace qm
