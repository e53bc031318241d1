// Components that keep diagnostics out of the scenes that players see.

#include "engine/prelude.h"

namespace qm {

// Switches the log off.
class DontLogIfProd : public Component {
public:
    void OnCreate() override { Log::SetEnabled(false); }
};
QM_REGISTER(DontLogIfProd);

// Also removes its node, with the developer's tools on it.
class DestroyIfProd : public DontLogIfProd {
public:
    void OnCreate() override {
        DontLogIfProd::OnCreate();
        Destroy(node);
    }
};
QM_REGISTER(DestroyIfProd);

}  // namespace qm
