#include "engine/ui/text.h"

#include <chrono>
#include <vector>

#include "engine/base/run_state.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"

namespace qm {

QM_REGISTER(Text);

namespace {

// Best fit shrinks no further than this; what is still too long ends in an ellipsis.
constexpr float kSmallestSize = 16;
// A box of exactly the measured size might wrap or shrink its text through rounding.
constexpr float kSlack = 1;
constexpr Color kGreyedColor = Color::Hex(0xb4bdcf);

// The first text at a size or weight that no text has used yet makes the font library find and load the font at
// that size, which takes milliseconds; and a text that shrinks to fit tries several sizes. A frame of a battle
// cannot spare that. So the texts that a scene hides when it arrives (a combo counter, a boss's warning, a
// popup) are laid out in the frames that follow, a little in each, rather than in the frame that first shows
// them.
class HiddenTexts {
public:
    HiddenTexts() {
        Scenes::OnLoaded().Connect(WholeRun(), [this](const std::string& scene) { Collect(scene); });
        Engine::On(Phase::Layout).Connect(WholeRun(), [this] { PrepareSome(); });
    }

private:
    static constexpr auto kTimePerFrame = std::chrono::milliseconds(1);

    void Collect(const std::string& sceneName) {
        for (Node* scene : Scenes::Top().Children()) {
            if (scene->name != sceneName) continue;
            for (const Ref<Text> text : scene->GetAllInChildren<Text>(Search::IncludeInactive)) {
                if (!text->node->IsActive()) waiting.push_back(text);
            }
        }
    }

    void PrepareSome() {
        const auto start = std::chrono::steady_clock::now();
        while (!waiting.empty() && std::chrono::steady_clock::now() - start < kTimePerFrame) {
            const Ref<Text> text = waiting.back();
            waiting.pop_back();
            if (text && !text->node->IsActive()) text->Prepare();
        }
    }

    std::vector<Ref<Text>> waiting;
};

}  // namespace

// The first text of a run sets the preparation going.
Text::Text() {
    RunState<HiddenTexts>();
}

void Text::Prepare() {
    const std::string shown = ShownText();
    if (!shown.empty()) MeasureText(shown, Style(), rect().bounds().size());
}

void Term::Read(const Source& source) {
    key = source.IsNull() ? "" : source.Text();
    if (!key.empty() && !Localization::HasTerm(key)) source.Reject("there is no such term");
}

std::string Term::text() const {
    return key.empty() ? "" : Localize(key);
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", literal);
    fields.Add("term", term);
    fields.Add("style", look);
    fields.Add("fontSize", ownSize);
    fields.Add("outline", ownOutline);
    fields.Add("upper", ownUpper);
    fields.Add("align", align);
    fields.Add("vAlign", vAlign);
    fields.Add("lineSpacing", lineSpacing);
    fields.Add("markup", markup);
    fields.Add("wrap", wrap);
    fields.Add("bestFit", bestFit);
    fields.Operation("SetText", &Text::SetText);
    fields.Operation("SetTerm", &Text::SetTerm);
}

void Text::SetText(std::string_view text) {
    typing.reset();
    if (term.key.empty() && literal == text) return;
    literal = text;
    term = {};
    ContentChanged();
}

void Text::SetTerm(std::string_view key) {
    SetText("");
    term.key = key;
    ContentChanged();
}

void Text::SetStyle(std::string_view name) {
    look = {Theme::Style(name)};
    ContentChanged();
}

void Text::SetFontSize(float size) {
    if (ChangeTo(ownSize, size)) ContentChanged();
}

void Text::SetMarkup(bool value) {
    if (ChangeTo(markup, value)) ContentChanged();
}

void Text::Type(std::string_view text, float charactersPerSecond) {
    SetText(text);
    typing = {Time::RealNow(), charactersPerSecond, CharacterCount(PlainText())};
}

bool Text::IsTyping() const {
    return typing && VisibleCharacters() < typing->length;
}

int Text::VisibleCharacters() const {
    return typing ? ToInt((Time::RealNow() - typing->start) * typing->speed) : visibleCharacters;
}

std::string Text::PlainText() const {
    return markup ? StripMarkup(text()) : text();
}

std::string Text::ShownText() const {
    return ownUpper.value_or(look.upper) ? ToUpper(text()) : text();
}

TextStyle Text::NaturalStyle() const {
    return {.size = fontSize(),
            .bold = look.bold,
            .markup = markup,
            .wrap = wrap,
            .align = align,
            .vAlign = vAlign,
            .lineSpacing = lineSpacing,
            .letterSpacing = look.letterSpacing};
}

TextStyle Text::Style() const {
    TextStyle style = NaturalStyle();
    style.minSize = bestFit ? std::min(kSmallestSize, style.size) : 0;
    style.ellipsis = bestFit;
    return style;
}

float Text::PreferredWidth() {
    const std::string shown = ShownText();
    if (shown.empty()) return 0;
    // Line breaking counts the spacing after the last letter, which measuring leaves out.
    return std::ceil(MeasureText(shown, NaturalStyle()).size.x + look.letterSpacing) + kSlack;
}

// A text that may shrink is as high as at the size that it will be drawn at, which breaks no word where it
// can.
float Text::PreferredHeight(float width) {
    const std::string shown = ShownText();
    return shown.empty() ? 0 : std::ceil(MeasureText(shown, Style(), {width, kUnbounded}).size.y) + kSlack;
}

void Text::DrawMesh(DrawList& list, const DrawState& state, Color color) {
    if (IsEmpty()) return;
    TextPaint paint{color, ownOutline.value_or(look.outline), look.outlineColor, VisibleCharacters()};
    if (state.greyed) {
        paint.color = kGreyedColor.WithAlpha(color.a);
        paint.outline = 0;
    }
    DrawText(list, ToScreen(state), rect().bounds(), ShownText(), Style(), paint);
}

}  // namespace qm
