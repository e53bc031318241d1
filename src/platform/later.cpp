/*
 * Keeps a list of actions with the real time at which each falls due, and goes through it in the
 * Requests phase, running what is due and putting the rest back.
 */
#include "platform/later.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/run_state.h"
#include "engine/base/time.h"
#include "engine/engine.h"

namespace qm {
namespace {

class Agenda : public Object {
public:
    Agenda() { Engine::On(Phase::Requests).Connect(this, &Agenda::RunDue); }

    void Add(Action action, double realSeconds) {
        entries.push_back({std::move(action), Time::RealNow() + realSeconds});
    }

private:
    struct Entry {
        Action action;
        double due;
    };

    void RunDue() {
        // The list is emptied first, so an action may itself call Later: its entry joins the new
        // list and waits for another pass.
        for (Entry& entry : std::exchange(entries, {})) {
            if (Time::RealNow() > entry.due) {
                Guard("a service's answer", entry.action);
            } else {
                entries.push_back(std::move(entry));
            }
        }
    }

    std::vector<Entry> entries;
};

}  // namespace

void Later(Action action, double realSeconds) {
    RunState<Agenda>().Add(std::move(action), realSeconds);
}

}  // namespace qm
