/*
 * Fills the profile's two tabs from saved progress. PvPStatsPopup works in two halves: Redraw
 * looks up the current rank and draws identity, rank and roster, while the coroutine
 * CountDownToSalary draws the daily salary and waits until it is due. Both halves share `rank`,
 * which Redraw sets, so Redraw has to run before the countdown starts. The saved flag
 * starRankDailyGift carries the salary's state: a claim clears it and starts a new countdown,
 * which sets it again at midnight.
 */
#include "hangar/profile/pvp_stats_popup.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/gift_popup.h"
#include "core/util/display_format.h"
#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/slider.h"
#include "engine/ui/web_image.h"
#include "hangar/widgets/roster_cell.h"
#include "platform/clock.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"
#include "services/backend/remote_config_manager.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// Has to be ordered by startStar, lowest first: ShowRank takes the entry after the current one as
// the next rank and subtracts their thresholds.
const std::vector<StarRankMedal>& Ranks() {
    return DataManager::Instance().starRankData.starRank;
}

// The colour tags wrap the label alone, so the number keeps the text's own colour.
void ShowFigure(Text& text, const std::string& label, double value) {
    text.SetText(Format("<color=#02FFFCFF>{0} </color>{1}", label, ToFullNumberString(value)));
}

// Levels count from zero, so a currentLevel of 4 reads as level 5. An unavailable plane or pet
// shows no level.
void ShowLevel(RosterCell& cell, const PlaneSpec& spec) {
    cell.mainText->node->SetActive(spec.IsAvailable());
    cell.mainText->SetText(Format("{0} {1}", Localize("Profile/level"), spec.currentLevel + 1));
}

}  // namespace

QM_REGISTER(InfoProfilePopup);
QM_REGISTER(PvPStatsPopup);

void InfoProfilePopup::Describe(Fields& fields) {
    fields.Require("scores", scores);
    fields.Require("stars", stars);
    fields.Require("endlessWave", endlessWave);
    fields.Require("endlessPoint", endlessPoint);
    fields.Require("worldBossScore", worldBossScore);
    fields.Require("worldBossWin", worldBossWin);
}

// Called from OnCreate alone, so the figures are those of the moment the tab was created. Slot i
// of both arrays belongs to difficulty i.
void InfoProfilePopup::UpdateAllView() {
    for (int i = 0; i < kDifficultyCount; ++i) {
        ShowFigure(*scores[i], Localize("Leaderboard/score"), Saved::PlayerTotalScoreInDifficult(i));
        ShowFigure(*stars[i], Localize("Profile/star"), Saved::PlayerTotalStarInDifficult(i));
    }
    ShowFigure(*endlessWave, Localize("Main Menu/wave"), Saved::endlessHighestWave());
    ShowFigure(*endlessPoint, Localize("Main Menu/point"), Saved::endlessHighestPoint());
    ShowFigure(*worldBossScore, Localize("Leaderboard/score"), Saved::worldBossScore());
    ShowFigure(*worldBossWin, Localize("Leaderboard/win"), Saved::WorldBossWinCount());
}

void PvPStatsPopup::Describe(Fields& fields) {
    fields.Require("playerName", playerName);
    fields.Require("txtIdPlayer", txtIdPlayer);
    fields.Require("avatar", avatar);
    fields.Require("btnSaveAccount", btnSaveAccount);
    fields.Require("scoreTotal", scoreTotal);
    fields.Require("starTotal", starTotal);
    fields.Require("starRank", starRank);
    fields.Require("starRankName", starRankName);
    fields.Require("starRankCheckStarToNextRank", starRankCheckStarToNextRank);
    fields.Require("sliderStar", sliderStar);
    fields.Require("currentRankImage", currentRankImage);
    fields.Require("nextRankImage", nextRankImage);
    fields.Require("claimButton", claimButton);
    fields.Require("claimLabel", claimLabel);
    fields.Require("notifyStarRank", notifyStarRank);
    fields.Require("rewardGoldText", rewardGoldText);
    fields.Require("timeClaim", timeClaim);
    fields.Require("cellTemplate", cellTemplate);
    fields.Require("planeItem", planeItem);
    fields.Require("petItem", petItem);
    fields.Add("onPlane", onPlane);
    fields.Operation("OnClickClaimButton", &PvPStatsPopup::OnClickClaimButton);
}

void PvPStatsPopup::OnEnable() {
    Redraw();
    Run(CountDownToSalary());
    // A rename redraws the identity alone. A login just takes the save button away, as the next
    // Redraw would.
    RegisterListener(EventID::OnPlayerChangeName, this, &PvPStatsPopup::ShowIdentity);
    RegisterListener(EventID::OnFacebookLoggedIn, this, [this] { btnSaveAccount->SetActive(false); });
}

// Undoes both registrations of OnEnable, which are made afresh each time the popup is enabled.
void PvPStatsPopup::OnDisable() {
    RemoveListener(EventID::OnPlayerChangeName, this);
    RemoveListener(EventID::OnFacebookLoggedIn, this);
}

void PvPStatsPopup::Redraw() {
    rank = DataManager::Instance().starRankData.CurrentStarRank();
    scoreTotal->SetText(ToFullNumberString(Saved::PlayerTotalScore()));
    starTotal->SetText(ToText(Saved::PlayerTotalStar()));
    // Offered only to a player who is not logged in, and only while the remote config allows
    // logins.
    btnSaveAccount->SetActive(!VexmoorPlayerPrefs::FacebookLoggedIn() && RemoteConfigManagerI::LoginEnable());
    ShowIdentity();
    ShowRank();
    ShowRoster();
}

void PvPStatsPopup::ShowIdentity() {
    playerName->SetText(VexmoorPlayerPrefs::PlayerName().value_or(""));
    txtIdPlayer->SetText(Format("ID:{0}", VexmoorPlayerPrefs::PlayerId()));
    // The selected plane's picture goes in first, so the avatar has one even when no address is
    // stored.
    avatar->SetPicture(DataManager::Instance().avatar.at(Saved::selectedAirplane()));
    if (const std::string url = VexmoorPlayerPrefs::AvatarUrl(); !url.empty()) avatar->Load(url);
}

// Progress counts from the current rank's threshold, not from zero. With thresholds of 100 and 160
// and 130 stars in total, the slider runs to 60, stands at 30, and the text reads 30/60.
void PvPStatsPopup::ShowRank() {
    const StarRankMedal& current = Ranks().at(rank);
    // The last rank has no successor, so it stands in as its own next one, which keeps the index
    // inside the list. The difference of thresholds would then be zero, hence the fixed 1 of 1: a
    // full slider, with the text hidden.
    const bool isLast = rank == Count(Ranks()) - 1;
    const StarRankMedal& next = isLast ? current : Ranks().at(rank + 1);
    const int earned = isLast ? 1 : Saved::PlayerTotalStar() - current.startStar;
    const int needed = isLast ? 1 : next.startStar - current.startStar;

    starRank->SetPicture(current.sprite);
    starRankName->SetText(current.Title());
    currentRankImage->SetPicture(current.sprite);
    nextRankImage->SetPicture(next.sprite);
    sliderStar->SetMaxValue(needed);
    sliderStar->SetValue(earned);
    starRankCheckStarToNextRank->node->SetActive(!isLast);
    starRankCheckStarToNextRank->SetText(Format("{0}/{1}", earned, needed));
}

// Runs at both ends of the countdown: first to show the state as it stands, then again once the
// salary is due.
void PvPStatsPopup::ShowSalary() {
    const bool isDue = Saved::starRankDailyGift();
    const std::string amount = Ranks().at(rank).gift.at(0)->Total();
    rewardGoldText->SetText(amount);
    notifyStarRank->SetActive(isDue);
    // Total() gives text, so an empty salary is recognised by "0". Such a rank has nothing to
    // claim even when the flag is set.
    claimButton->SetInteractable(isDue && amount != "0");
    claimLabel->SetTerm(isDue ? "claim" : "claimed");
}

// FillRoster clears the old cells, so this may run repeatedly. Cell i shows list entry i, and the
// same index goes out through onPlane.
void PvPStatsPopup::ShowRoster() {
    const std::vector<PlaneSpec>& planes = Saved::playerPlaneDataList();
    // A plane leads to the hangar; a pet leads nowhere.
    const auto tapped = [this](int plane) { onPlane.Emit(plane); };
    const auto planeCells = FillRoster(*planeItem, cellTemplate, Count(planes), 0, {this, tapped});
    for (int i = 0; i < Count(planes); ++i) {
        planeCells[i]->ShowPlane(i);
        // Done for planes whether available or not, so a locked one also leads on through onPlane.
        planeCells[i]->button->SetInteractable(true);
        ShowLevel(*planeCells[i], planes[i]);
    }
    const std::vector<PlaneSpec>& pets = Saved::petDataList();
    const auto petCells = FillRoster(*petItem, cellTemplate, Count(pets), 0, {});
    for (int i = 0; i < Count(pets); ++i) {
        petCells[i]->ShowPet(i);
        ShowLevel(*petCells[i], pets[i]);
    }
}

void PvPStatsPopup::OnClickClaimButton() {
    // The flag is checked and cleared before the popup opens, so a second tap ends here instead of
    // paying twice.
    if (!Saved::starRankDailyGift()) return;
    Saved::starRankDailyGift.Set(false);
    const Gifts& salary = Ranks().at(rank).gift;
    GiftPopup::Open(salary, {.title = ToUpper(Localize("congrat")),
                             .description = Localize("Main Menu/your current class rewarded")});
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::military, "salary", 0, salary);
    // With the flag now false, the new run shows the salary as claimed and counts to the next
    // midnight.
    Run(CountDownToSalary());
}

// If the salary is due at the start, the loop is skipped and the time line is blanked at once.
Routine PvPStatsPopup::CountDownToSalary() {
    ShowSalary();
    // The midnight is fixed once: counted afresh, the time left would turn from nothing to a whole day.
    const double midnight = Clock::LocalNow() + DeltaSecondToNextDay(Clock::LocalNow()) * kMillisPerSecond;
    // The daily reset may make the salary due again first; else the countdown does, when it runs out.
    while (!Saved::starRankDailyGift()) {
        // Time stamps are in milliseconds and the delta is in seconds: at 22:30 `left` starts at
        // 5400. Reading the clock on each pass keeps late wake-ups from adding up.
        const double left = (midnight - Clock::LocalNow()) / kMillisPerSecond;
        if (left <= 0) {
            Saved::starRankDailyGift.Set(true);
            break;
        }
        timeClaim->SetText(Format("{0}: {1}", Localize("Main Menu/next claim"), ToFullTimeString(left)));
        co_await RealSeconds(1);
    }
    timeClaim->SetText("");
    ShowSalary();
}

}  // namespace qm
