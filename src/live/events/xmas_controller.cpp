/*
 * Drives the seasonal event in the menu, from the request for the event list to the end of the
 * rewards. Each answer restarts one routine, which applies the event's window, decorates the menu,
 * suggests a visit and then counts down twice, to the end of play and to the end of rewards. The
 * window is shared through GameData, so ApplyWindow has to run before the countdowns and the
 * suggestion read it.
 */
#include "live/events/xmas_controller.h"

#include "core/popups/ui_controller.h"
#include "core/util/time_stamp.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "live/events/event_clock.h"
#include "live/events/special_event_manager.h"
#include "live/events/xmas_board.h"
#include "platform/clock.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr float kStartDelay = 0.2f;
constexpr int kSuggestionsPerDay = 3;

}  // namespace

QM_REGISTER(XmasController);

void XmasController::Describe(Fields& fields) {
    fields.Require("resourceData", resourceData);
    fields.Require("eventXmas", eventXmas);
    fields.Require("board", board);
    fields.Require("goXmas", goXmas);
    fields.Require("notEnoughStage", notEnoughStage);
    fields.Require("txtStage", txtStage);
    fields.Require("txtEndEvent", txtEndEvent);
    fields.Require("txtEnd", txtEnd);
    fields.Add("btnEvent", btnEvent);
    fields.Add("txtEvent", txtEvent);
    fields.Add("dailyPanel", dailyPanel);
    fields.Add("bg", bg);
    fields.Require("newBg", newBg);
    fields.Operation("OnClickEventFirst", &XmasController::OnClickEventFirst);
    fields.Operation("GoXmas", &XmasController::GoXmas);
}

void XmasController::OnStart() {
    // Kept before the first Decorate, which puts this picture back when the event is over.
    oldBg = bg->picture();
    if (dailyPanel) dailyPanel->onHide.Connect(this, &XmasController::ShowSuggest);
    SpecialEventManager& events = SpecialEventManager::Instance();
    // What an earlier visit to the menu has learnt serves until the answer comes.
    if (!events.activeEvents.empty()) Restart();
    // Restart also runs when the request fails, since the manager calls back after either outcome.
    events.LoadDataEventFromServer({this, &XmasController::Restart});
}

void XmasController::Restart() {
    // Two routines at once would write the same texts and could undo each other's decoration.
    running.Stop();
    running = Run(StartEvent());
}

Routine XmasController::StartEvent() {
    const bool isOn = resourceData->ApplyWindow();
    Decorate(isOn);
    if (!isOn) co_return;
    board->Refresh();
    txtStage->SetText(Localize("Event/stage needed", resourceData->data.stageEnableBoss));
    co_await Seconds(kStartDelay);
    SuggestPopup();

    co_await CountTimeEndEvent("End in: ", GameData::Current().endEvent);
    // A player who arrives after play has ended passes the first countdown at once and sees this
    // one.
    co_await CountTimeEndEvent("Reward end: ", GameData::Current().endReward);
    Decorate(false);
    if (eventXmas->isShow()) eventXmas->Hide();
}

Routine XmasController::CountTimeEndEvent(std::string label, double end) {
    while (SecondsUntil(end) > 0) {
        const CountdownTexts texts = CountdownOf(label, SecondsUntil(end));
        txtEndEvent->SetText(texts.full);
        txtEnd->SetText(texts.full);
        txtEvent->SetText(texts.brief);
        co_await RealSeconds(1);
    }
}

void XmasController::Decorate(bool decorated) {
    btnEvent->SetActive(decorated);
    bg->SetPicture(decorated ? newBg : oldBg);
}

// A player below the needed level gets the suggestion panel here, whereas GoXmas answers with the
// stage that is still missing.
void XmasController::OnClickEventFirst() {
    (resourceData->IsOpenToPlayer() ? eventXmas : goXmas)->Show();
}

void XmasController::GoXmas() {
    (resourceData->IsOpenToPlayer() ? eventXmas : notEnoughStage)->Show();
}

void XmasController::SuggestPopup() {
    const std::optional<double> last = StoredDate(GameData::DateTimeLastSuggestXmas);
    // SecondsUntil is negative for a past date, so the minus sign gives the time elapsed. Each
    // suggestion moves the date, so the count clears a full day after the latest one, not at
    // midnight.
    if (last && -SecondsUntil(*last) >= kSecondsPerDay) {
        GameData::Current().suggestXmas = false;
        GameData::TotalSuggestXmasInDay.Set(0);
    }
    // While the daily panel is open the suggestion waits, and hiding that panel calls ShowSuggest.
    if (!dailyPanel || !dailyPanel->node->IsActive()) ShowSuggest();
}

void XmasController::ShowSuggest() {
    GameData& game = GameData::Current();
    // This runs whenever the daily panel hides, so it checks everything itself. An event without a
    // usable window has an end of zero and stops here.
    if (SecondsUntil(game.endEvent) <= 0 || Saved::bossEventEnableID() == 0 || Saved::isTutorial()) return;
    if (game.suggestXmas || GameData::TotalSuggestXmasInDay() >= kSuggestionsPerDay) return;
    game.suggestXmas = true;
    GameData::TotalSuggestXmasInDay.Add(1);
    StoreDate(GameData::DateTimeLastSuggestXmas, Clock::LocalNow());
    goXmas->Show();
}

}  // namespace qm
