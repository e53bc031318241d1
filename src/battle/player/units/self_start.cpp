#include "battle/player/units/airplane.h"

namespace qm {
namespace {

// Opens fire for a plane that no spawner or controller starts.
class SelfStart : public Component {
public:
    void OnStart() override { Get<Airplane>()->Fire(false); }
};

QM_REGISTER(SelfStart);

}  // namespace
}  // namespace qm
