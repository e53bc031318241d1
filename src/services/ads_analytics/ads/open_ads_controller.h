#pragma once

#include "data/prefs/pref_key.h"
#include "engine/scene/component.h"

namespace qm {

// Decides when a return to the game is met with an ad. The first one created stays for the run.
class OpenAdsController : public Component {
public:
    // Starts and returns since installation.
    static constexpr IntKey OpenAppCount{"open_app_count"};
    static inline Ref<OpenAdsController> Instance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;

    // Once in a run, and not in the first.
    void CheckShowOpenAdsAtStart();

private:
    void CheckShowOpenAdWhenBack();
    static void ShowOpenAds();

    double lastTimeWatchOpenAds = 0;
    bool hasShowOpenAds = false;
};

}  // namespace qm
