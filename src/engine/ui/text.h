#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace qm {

// The key of a localized text. Content may name only terms that exist.
struct Term {
    std::string key;

    void Read(const Source& source);
    // In the player's language; empty for no term.
    std::string text() const;
};

// Shows a text, or a term in whatever language is current. It wraps, and shrinks to fit its rectangle.
class Text : public Graphic {
public:
    Text();
    void Describe(Fields& fields) override;

    std::string text() const { return term.key.empty() ? literal : term.text(); }
    void SetText(std::string_view text);
    void SetTerm(std::string_view key);

    Color color() const override { return ownColor.value_or(look.color); }
    void SetStyle(std::string_view name);
    float fontSize() const { return ownSize.value_or(look.size); }
    void SetFontSize(float size);
    void SetBestFit(bool value) { bestFit = value; }
    void SetAlign(TextAlign value) { align = value; }
    // Turn it off for what players and servers wrote.
    void SetMarkup(bool value);

    // The typewriter: reveals the text in real time, without moving what is already shown.
    void Type(std::string_view text, float charactersPerSecond);
    bool IsTyping() const;
    void FinishTyping() { typing.reset(); }
    // For typewriters that keep their own time; negative shows everything.
    void SetVisibleCharacters(int count) { visibleCharacters = count; }

    // What is read out: the text without its markup.
    std::string PlainText() const;
    // What is handed to the text renderer.
    std::string ShownText() const;
    TextStyle Style() const;

    Sizing sizing() const override { return Sizing::Flexible; }
    bool IsEmpty() const override { return literal.empty() && term.key.empty(); }
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    // Lays the text out as it would be drawn now, so that its first drawing costs no more than the next.
    void Prepare();

protected:
    void DrawMesh(DrawList& list, const DrawState& state, Color color) override;

private:
    struct Typing {
        double start;
        float speed;
        int length;
    };

    TextStyle NaturalStyle() const;
    int VisibleCharacters() const;

    std::string literal;
    Term term;
    NamedLook look;
    std::optional<float> ownSize;
    std::optional<float> ownOutline;
    std::optional<bool> ownUpper;
    TextAlign align = TextAlign::Center;
    TextVAlign vAlign = TextVAlign::Middle;
    float lineSpacing = 1;
    bool markup = true;
    bool wrap = true;
    bool bestFit = true;
    int visibleCharacters = -1;
    std::optional<Typing> typing;
};

}  // namespace qm
