/*
 * Stops the battle under a panel and ties the panel's controls to the stored settings. PauseBattle
 * sets the time scale to 0, has UpdateView fill the panel and then shows it. Describe registers by
 * name the operations that the panel can call, among them OnUnview, which sets the scale back to
 * 1. AskToQuit emits onQuit once the player has confirmed.
 */
#include "battle/flow/hud/pause_popup.h"

#include "battle/flow/game_controller.h"
#include "core/popups/info_popup.h"
#include "core/popups/popup_quick_notification.h"
#include "core/popups/ui_controller.h"
#include "data/player_prefs_manager.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

// The settings are stored as their opposites, so switching on writes false. The prefix and the new
// state make up the logged name: "music_" switched on gives music_on_btn.
void Switch(const auto& disabled, std::string_view buttonPrefix, bool on) {
    disabled.Set(!on);
    GameAnalytics::LogEventButton("pause_screen", fmt::format("{}{}_btn", buttonPrefix, on ? "on" : "off"));
}

}  // namespace

QM_REGISTER(PausePopup);

std::string SelectedStageName() {
    // Levels are stored from 0, so level 2 is shown as stage 3.
    return fmt::format("{} {}", ToUpper(Localize("stage")), selectedLevel() + 1);
}

std::string SelectedDifficultyName() {
    // The stored number is turned into a LevelDifficult, whose name serves as the key for the
    // translation.
    return ToUpper(Localize(ToString(static_cast<LevelDifficult>(selectedLevelDifficulty()))));
}

void PausePopup::Describe(Fields& fields) {
    fields.Require("panel", panel);
    fields.Add("levelText", levelText);
    fields.Add("levelDiffText", levelDiffText);
    fields.Require("musicToggle", musicToggle);
    fields.Require("soundToggle", soundToggle);
    fields.Require("vibrateToggle", vibrateToggle);
    fields.Add("lockRematch", lockRematch);
    fields.Add("lockHome", lockHome);
    fields.Add("onQuit", onQuit);
    fields.Operation("ToggleMusic", [](bool on) { Switch(disableMusic, "music_", on); });
    fields.Operation("ToggleSound", [](bool on) { Switch(disableSound, "sound_", on); });
    fields.Operation("ToggleVibrate", [](bool on) { Switch(disableVibrate, "vibrate", on); });
    fields.Operation("UpdateView", &PausePopup::UpdateView);
    fields.Operation("OnUnview", [] { Time::SetScale(1); });
    fields.Operation("OnClickBackToMap", &PausePopup::OnClickBackToMap);
    fields.Operation("AskToQuit", &PausePopup::AskToQuit);
    fields.Operation("ShowPassTut", [] { PopupQuickNotification::Open(Localize("passTut2Unlock")); });
}

void PausePopup::UpdateView() {
    if (levelText) levelText->SetText(SelectedStageName());
    if (levelDiffText) levelDiffText->SetText(SelectedDifficultyName());
    // The toggles are set without notice, since a notice could run the operations above and log a
    // press that the player never made.
    musicToggle->SetOnWithoutNotify(!disableMusic());
    soundToggle->SetOnWithoutNotify(!disableSound());
    vibrateToggle->SetOnWithoutNotify(!disableVibrate());
    for (const Ref<Node>& lock : {lockRematch, lockHome}) {
        if (lock) lock->SetActive(isTutorial());
    }
}

void PausePopup::PauseBattle(const GameController& battle) {
    // At a scale of 0 something else has already stopped time. Opening the panel then would start
    // time again when the panel is hidden, too early for whatever stopped it.
    if (battle.gameEnded() || Time::Scale() == 0) return;
    Time::SetScale(0);
    UpdateView();
    panel->Show();
}

void PausePopup::AskToQuit() {
    InfoPopup::Open({.title = Localize("pause_quit"),
                     .description = Localize("pause_quit_confirm"),
                     .customAction = {this, [this] { onQuit.Emit(); }},
                     .customButtonText = ToUpper(Localize("yes")),
                     .customButtonCallHide = true});
}

// This just reports the skipped stage and does not leave the battle. The level is sent counted
// from 1, the difficulty as it is stored. The battle's controller must still exist, because the
// current wave is read from it.
void PausePopup::OnClickBackToMap() {
    const int plane = selectedAirplane();
    GameAnalyticsI::LogSkipStage(selectedLevel() + 1, selectedLevelDifficulty(), plane,
                                 playerPlaneDataList().at(plane).currentLevel,
                                 GameController::Instance->currentWave);
}

}  // namespace qm
