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

// Has each of its fonts load its common glyphs in four styles, a glyph of each style a frame, so that no
// later text stalls on them. A font is a family's name, or names by commas.
class MyGUIClass : public Component {
public:
    // Letters, digits, then the signs on a keyboard.
    static constexpr std::string_view kPrecacheFontGlyphsString =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()-_+=~`[]{}|\\:;\"'<>,.?/ ";

    void Describe(Fields& fields) override { fields.Add("font", font); }
    void OnCreate() override {
        for (const std::string& name : font) {
            const char* family = FontFamily(name);
            for (const auto& [bold, italic] : kStyles) Run(Precache(family, bold, italic));
        }
    }

private:
    static constexpr float kPrecacheSize = 16;
    // Normal, bold, bold and italic, italic.
    static constexpr std::pair<bool, bool> kStyles[] = {
        {false, false}, {true, false}, {true, true}, {false, true}};

    static Routine Precache(const char* family, bool bold, bool italic) {
        for (const char& glyph : kPrecacheFontGlyphsString) {
            MeasureText(
                {&glyph, 1},
                {.size = kPrecacheSize, .bold = bold, .italic = italic, .family = family, .markup = false});
            co_await NextFrame();
        }
    }

    std::vector<std::string> font;
};

QM_REGISTER(FPSCounterCheck);
QM_REGISTER(MyGUIClass);

}  // namespace
}  // namespace qm
