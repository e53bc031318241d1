// Components that work on text behind the scenes.

#include "engine/base/format.h"
#include "engine/prelude.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

// Shows the mean frame rate of each interval, in every scene from its own on.
class FPSCounterCheck : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("UpdateInterval", UpdateInterval);
        fields.Add("text", text);
    }
    void OnStart() override {
        if (!text) text = Get<Text>();
        if (!text) {
            Log::Warning("FPSCounter requires a GUIText component.");
            return SetEnabled(false);
        }
        timeLeft = UpdateInterval;
        Scenes::KeepAcrossLoads(node);
    }
    void OnUpdate() override {
        if (Time::Delta() == 0) return;
        ++framesDrawnInTheInterval;
        framesAccumulated += Time::Scale() / Time::Delta();
        timeLeft -= Time::Delta();
        if (timeLeft > 0) return;
        text->SetText(Format("FPS: {0:F2}", framesAccumulated / framesDrawnInTheInterval));
        framesAccumulated = framesDrawnInTheInterval = 0;
        timeLeft = UpdateInterval;
    }

private:
    float UpdateInterval = 0.5f;
    Ref<Text> text;
    float framesAccumulated = 0;
    float framesDrawnInTheInterval = 0;
    float timeLeft = 0;
};

// Has the font load its common glyphs a few a frame, so that no later text stalls on them.
class MyGUIClass : public Component {
public:
    void OnCreate() override { Run(Precache()); }

private:
    static constexpr float kPrecacheSize = 16;

    static Routine Precache() {
        for (char glyph = ' '; glyph <= '~'; ++glyph) {
            for (const bool bold : {false, true}) {
                MeasureText({&glyph, 1}, {.size = kPrecacheSize, .bold = bold, .markup = false});
            }
            co_await NextFrame();
        }
    }
};

QM_REGISTER(FPSCounterCheck);
QM_REGISTER(MyGUIClass);

}  // namespace
}  // namespace qm
