/*
 * Creates the nodes for the main thread queue and the app-open ads, and connects balance changes,
 * level wins, pause and quit to their reports. The connections last the whole run, so a second
 * call would report everything twice.
 */
#include "services/ads_analytics/ads_analytics.h"

#include "core/main_thread_dispatcher.h"
#include "data/data_signals.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "services/ads_analytics/ads/open_ads_controller.h"
#include "services/ads_analytics/analytics/battle_reports.h"

namespace qm {
namespace {

void ReportBalance(GameCurrency balance) {
    GameAnalyticsI::SetUserPropertiesBalance(balance.type, balance.value);
}

void ReportPause(bool paused) {
    if (!paused) return;
    GameAnalyticsI::LogEventApplicationPause();
    // Drained after the pause event is logged, so that whatever it has queued goes out too.
    MainThreadDispatcher::Drain();  // There may never be another frame.
}

}  // namespace

void ConnectAdsAndAnalytics() {
    Node::Create("MainThreadDispatcher")->Add<MainThreadDispatcher>();
    Node::Create("OpenAdsController")->Add<OpenAdsController>();

    DataSignals::Instance().balanceChanged.Connect(WholeRun(), &ReportBalance);
    DataSignals::Instance().levelWon.Connect(WholeRun(), &BattleReports::ReportWin);
    Engine::OnPause().Connect(WholeRun(), &ReportPause);
    Engine::OnQuit().Connect(WholeRun(), &MainThreadDispatcher::Drain);
}

}  // namespace qm
