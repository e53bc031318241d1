/*
 * Plays a timed card that ends through Close, whether the time runs out, the skip button is
 * pressed or the back key is taken; the first of these decides what onClosed carries.
 */
#include "platform/ads/placeholder_ad.h"

#include "engine/base/format.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace qm {

QM_REGISTER(PlaceholderAd);

void PlaceholderAd::Describe(Fields& fields) {
    fields.Add("seconds", seconds);
    fields.Require("progress", progress);
    fields.Require("countdown", countdown);
    fields.Operation("Skip", [this] { Close(false); });
}

void PlaceholderAd::OnCreate() {
    // Ahead of the frame hooks, where the screen underneath would act on the key.
    Engine::On(Phase::Requests).Connect(this, &PlaceholderAd::TakeBackKey);
    Run(Play());
}

Routine PlaceholderAd::Play() {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::RealDelta()) {
        progress->SetValue(elapsed / seconds);
        // Rounded up: 2.5 seconds left reads 3, and 0 doesn't appear.
        countdown->SetText(ToText(CeilToInt(seconds - elapsed)));
        co_await NextFrame();
    }
    Close(true);
}

void PlaceholderAd::TakeBackKey() {
    if (!Input::BackPressed()) return;
    Input::ConsumeBack();
    Close(false);
}

void PlaceholderAd::Close(bool watchedToEnd) {
    // A second call can come before the node is gone, for instance from Play after a skip, and
    // onClosed must be raised only once.
    if (node->IsDoomed()) return;
    Destroy(node);
    onClosed.Emit(watchedToEnd);
}

}  // namespace qm
