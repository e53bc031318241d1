/*
 * Switches pages by marking the tab and then moving the strip sideways by whole page widths.
 */
#include "live/tab_strip.h"

#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

namespace qm {

void TabStrip::Describe(Fields& fields) {
    fields.Require("tabButtons", tabButtons);
    fields.Require("contentRect", contentRect);
    fields.Add("currentIndex", currentIndex);
    fields.Operation("SelectTab", &TabStrip::SelectTab);
}

void TabStrip::SelectTab(int index) {
    UpdateTabButton(index);
    SnapToTab(index);
}

void TabStrip::UpdateTabButton(int index) {
    // Set without notifying, so the toggle's handlers don't take this for a tap.
    tabButtons->Toggles().at(index)->SetOnWithoutNotify(true);
    currentIndex = index;
}

void TabStrip::SnapToTab(int index) {
    // A strip 3000 wide with 3 children has pages of 1000, and index 2 puts it at -2000. This
    // needs pages of equal width.
    const float pageWidth = contentRect->width() / static_cast<float>(contentRect->node->ChildCount());
    contentRect->SetAnchoredPosition({-pageWidth * static_cast<float>(index), 0});
}

}  // namespace qm
