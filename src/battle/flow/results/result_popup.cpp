/*
 * Fills what the result popups share and animates numbers. ShowStage stores the score that
 * RunUpScore later counts to, so it has to come first.
 */
#include "battle/flow/results/result_popup.h"

#include "battle/flow/hud/pause_popup.h"
#include "core/util/display_format.h"
#include "core/widgets/daily_gift_item.h"
#include "shell/map/star_box.h"

namespace qm {

void ResultPopup::Describe(Fields& fields) {
    fields.Require("stageText", stageText);
    fields.Require("scoreText", scoreText);
    fields.Require("winItemPrefab", winItemPrefab);
    fields.Require("itemContainer", itemContainer);
    fields.Require("starBoxNotice", starBoxNotice);
}

void ResultPopup::ShowStage(double battleScore) {
    score = battleScore;
    stageText->SetText(SelectedStageName() + ": " + SelectedDifficultyName());
    starBoxNotice->SetActive(StarBoxProgress::Current().isReady);
}

Ref<DailyGiftItem> ResultPopup::AddReward(Ref<Giftable> gift) {
    const Ref<DailyGiftItem> cell = Instantiate(winItemPrefab, itemContainer);
    cell->UpdateView(gift);
    return cell;
}

Routine ResultPopup::RunUpScore(float seconds) {
    co_await RunUpNumber(scoreText, 0, score, seconds);
    scoreText->SetText("<color=#02FFFCFF>SCORE  </color>" + ToFullNumberString(score));
}

Routine RunUpNumber(Ref<Text> text, double from, double to, float seconds) {
    for (float left = 1; left > 0; left -= Time::RealDelta() / seconds) {
        // The square of the time left makes the count start fast and slow down: from 0 to 1000,
        // half the time gives 750.
        text->SetText(ToFullNumberString(to - (to - from) * left * left));
        co_await NextFrame();
    }
    // The loop ends before `left` is drawn at zero, so the exact target is set here.
    text->SetText(ToFullNumberString(to));
}

}  // namespace qm
