/*
 * Lights the stars up to the one tapped and then shows the rate button, which leads to the review
 * flow if OnEnable managed to prepare one, and otherwise to the store page.
 */
#include "shell/settings/rate_dialog.h"

#include "core/popups/ui_controller.h"
#include "data/player_prefs_manager.h"
#include "platform/store.h"
#include "shell/settings/pages.h"

namespace qm {
namespace {

constexpr int kNeverAskAgain = -1;

}  // namespace

QM_REGISTER(RateDialog);

void RateDialog::Describe(Fields& fields) {
    fields.Require("starRate", starRate);
    fields.Add("rate_btn", rate_btn);
    fields.Operation("OnView", &RateDialog::OnView);
    fields.Operation("OnclickStar", &RateDialog::OnclickStar);
    fields.Operation("OnclickBtnRate", &RateDialog::OnclickBtnRate);
}

void RateDialog::OnEnable() {
    if (isReviewPrepared) return;
    Store::Current().RequestReviewFlow(
        {this, [this](StoreError error) { isReviewPrepared = error == StoreError::None; }});
}

void RateDialog::ShowStars(int count) {
    for (int i = 0; i < Count(starRate); ++i) starRate[i]->SetActive(i < count);
}

void RateDialog::OnclickStar(int index) {
    // Indices start at 0, so a tap on index 2 lights three stars.
    ShowStars(index + 1);
    if (rate_btn) rate_btn->SetActive(true);
}

void RateDialog::OnclickBtnRate() {
    PlayerPrefsManager::ratePoint.Set(kNeverAskAgain);
    // The exchange spends the prepared flow: another tap goes to the store page, and the next
    // OnEnable requests a new one.
    if (!std::exchange(isReviewPrepared, false)) {
        OpenPage(Page::Store);
        return Get<UIController>()->Hide();
    }
    const auto finish = [this](StoreError error) {
        error == StoreError::None ? Get<UIController>()->Hide() : OpenPage(Page::Store);
    };
    Store::Current().LaunchReviewFlow({this, finish});
}

}  // namespace qm
