#include "shell/session/session.h"

namespace qm {

QM_REGISTER(Session);
QM_REGISTER(PlayerPrefsSingleton);

std::optional<FirstPresent> Session::TakeNextPopup() {
    if (!Instance || Instance->currentPopupIndex >= Count(Instance->popups)) return std::nullopt;
    return Instance->popups[Instance->currentPopupIndex++];
}

void Session::Describe(Fields& fields) {
    fields.Add("popups", popups);
}

}  // namespace qm
