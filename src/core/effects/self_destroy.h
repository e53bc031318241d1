#pragma once

#include "core/pools/pooled_object.h"

namespace qm {

// Some scaled time after each enabling, returns its node to its pool or destroys it.
class SelfDestroy : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("duration", duration); }
    void OnEnable() override { Run(DestroyAfter()); }

    float duration = 0;

private:
    Routine DestroyAfter();
};

}  // namespace qm
