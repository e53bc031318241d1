/*
 * Holds what must last through a run: the position in the list of start-up popups and the rule for
 * saving to the cloud. The menu draws popups one by one, and pausing the app may trigger a save.
 */
#include "shell/session/session.h"

#include "core/util/time_stamp.h"
#include "data/player_prefs_manager.h"
#include "platform/clock.h"
#include "services/backend/game_profile_manager.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

constexpr double kSecondsBetweenCloudSaves = 60;

}  // namespace

QM_REGISTER(Session);
QM_REGISTER(PlayerPrefsSingleton);

std::optional<FirstPresent> Session::TakeNextPopup() {
    // Also gives nothing while no Session exists yet.
    if (!Instance || Instance->currentPopupIndex >= Count(Instance->popups)) return std::nullopt;
    return Instance->popups[Instance->currentPopupIndex++];
}

void Session::Describe(Fields& fields) {
    fields.Add("popups", popups);
}

void Session::OnAppPause(bool paused) {
    if (!paused || !VexmoorPlayerPrefs::FacebookLoggedIn() || !PlayerPrefsManager::ProfileConnected()) return;
    // Limits saves when the player switches away often: a pause 40 seconds after the last save
    // does nothing, one after 61 seconds asks for a save.
    if (DeltaSecond(Clock::LocalNow(), PlayerPrefsManager::ProfileLastSaved()) > kSecondsBetweenCloudSaves) {
        GameProfileManagerSO::Instance().SaveDataIfNeed();
    }
}

}  // namespace qm
