#pragma once

#include "engine/scene/component.h"

namespace qm {

class Slider;
class Text;

// The modal card that plays in place of a full-screen ad. It runs in real time and closes by itself; its
// button and the back key close it early.
class PlaceholderAd : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    // Raised once, with whether the ad ran to its end.
    Signal<bool> onClosed;

private:
    Routine Play();
    void TakeBackKey();
    void Close(bool watchedToEnd);

    float seconds = 3;
    Ref<Slider> progress;
    Ref<Text> countdown;
};

}  // namespace qm
