#include "shell/tutorial/tutorial_text_control.h"

#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

// However long a piece is, it is typed out in this time, so that a long one does not keep the player waiting.
constexpr float kTypingSeconds = 0.5f;

}  // namespace

QM_REGISTER(TutorialTextControl);

void TutorialTextControl::Describe(Fields& fields) {
    fields.Require("textUI", textUI);
    fields.Operation("OnClickNextStepText", &TutorialTextControl::OnClickNextStepText);
}

void TutorialTextControl::UpdateView(std::string textTutorial) {
    textProgress = 0;
    arrListStr = textTutorial.find('#') == std::string::npos ? std::vector{std::move(textTutorial)}
                                                             : Split(textTutorial, '#', EmptyParts::Keep);
    textUI->SetText("");
    ShowText();
}

void TutorialTextControl::ShowText() {
    if (textProgress >= Count(arrListStr)) return;
    const std::string& piece = arrListStr[textProgress++];
    const int letters = std::max(1, CharacterCount(StripMarkup(piece)));
    textUI->SetText("");
    textUI->Type(piece, static_cast<float>(letters) / kTypingSeconds);
}

void TutorialTextControl::OnClickNextStepText() {
    if (textProgress < Count(arrListStr)) return ShowText();
    textUI->SetText("");
    node->SetActive(false);
}

}  // namespace qm
