#include "core/coroutine_helper.h"

namespace qm {
namespace {

Routine CallWhen(Action action, std::function<bool()> condition) {
    // The condition most likely looks into the action's owner.
    co_await Until([&] { return !action || condition(); });
    action();
}

}  // namespace

void CoroutineHelper::PlayCoroutineWaitUntil(Action action, std::function<bool()> condition) {
    Run(CallWhen(std::move(action), std::move(condition)));
}

}  // namespace qm
