#include "engine/prelude.h"

namespace qm {

// Lets a scene wire what differs in the production build: it raises the event that is listed under "true".
class ProductionEnvironmentEvents : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("Events", Events); }
    void OnCreate() override { Events.at("true").Emit(true); }

private:
    OrderedMap<std::string, Signal<bool>> Events;
};

QM_REGISTER(ProductionEnvironmentEvents);

}  // namespace qm
