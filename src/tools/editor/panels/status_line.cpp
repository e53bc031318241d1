/*
 * Sets a note's text, from a term or as given, shows its node and has the owner's timer hide it
 * again.
 */
#include "tools/editor/panels/status_line.h"

#include "engine/ui/text.h"

namespace qm::status_line {

namespace {

void HideLater(Component& owner, const Ref<Text>& text) {
    text->node->SetActive(true);
    owner.After(Seconds(kSeconds), [text] {
        // The text may be gone before the delay ends.
        if (text) text->node->SetActive(false);
    });
}

}  // namespace

void Show(Component& owner, const Ref<Text>& text, std::string_view term) {
    text->SetTerm(term);
    HideLater(owner, text);
}

void ShowText(Component& owner, const Ref<Text>& text, std::string_view shown) {
    text->SetText(shown);
    HideLater(owner, text);
}

}  // namespace qm::status_line
