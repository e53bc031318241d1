#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace qm {

class Animator;
class Slider;
class Text;

// One stat of a plane or pet: its value, what the next step adds, and a bar that glides to its length.
class StatLine : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void SetValue(std::string_view text, float fraction);
    void SetGain(std::string_view text);
    // "+20"
    void SetGain(int gain);
    void PlayUpgrade();

private:
    Ref<Text> valueText;
    Ref<Text> gainText;
    Ref<Slider> bar;
    Ref<Animator> animator;
    float length = 0;
};

// Plays an effect that starts when it is enabled, from its beginning.
void Replay(Node& effect);

}  // namespace qm
