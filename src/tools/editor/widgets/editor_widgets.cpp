/*
 * Supports the editor's previews, its battle strip and its tabbed pages. The viewport refits on
 * enabling and on each update, so it follows a resized window, while the pages switch their node's
 * children on and off by index.
 */
#include "tools/editor/widgets/editor_widgets.h"

#include "battle/player/units/airplane.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

namespace qm {

QM_REGISTER(BattleViewport);
QM_REGISTER(EditorPages);

namespace {

constexpr float kPortraitAspect = 9.0f / 16.0f;

}  // namespace

void PutOnShow(Node& plane) {
    // Inactive children are included, so that a part switched on later is covered too.
    for (const Ref<Collider>& collider : plane.GetAllInChildren<Collider>(Search::IncludeInactive)) {
        collider->SetEnabled(false);
    }
    for (const Ref<Airplane>& unit : plane.GetAllInChildren<Airplane>(Search::IncludeInactive)) {
        unit->harmless = true;
    }
}

float BattleViewport::StripWidth() {
    // A 1920 by 1080 screen gives 1080 * 9 / 16 = 607.5; a screen narrower than 9:16 gives its
    // whole width.
    return std::min(Screen::width(), Screen::height() * kPortraitAspect);
}

void BattleViewport::Describe(Fields& fields) {
    fields.Require("camera", camera);
}

void BattleViewport::Fit() {
    const float width = StripWidth();
    camera->viewport = {{0, 0}, {width / Screen::width(), 1}};
    // The rectangle is resized only when the width changes, though this runs on each update.
    if (const Ref<UiRect> rect = Get<UiRect>(); rect && width != shownWidth) rect->SetWidth(width);
    shownWidth = width;
}

void EditorPages::Describe(Fields& fields) {
    fields.Add("tabs", tabs);
    fields.Operation("Show", &EditorPages::Show);
}

void EditorPages::OnStart() {
    if (!tabs) return;
    // A tab that is already on keeps its place; the first is chosen only when none is.
    if (tabs->selected() < 0 && !tabs->Toggles().empty()) tabs->Select(0);
    Show(std::max(tabs->selected(), 0));
}

void EditorPages::Show(int index) {
    current = index;
    int i = 0;
    // An index that matches no child hides them all.
    for (Node* page : node->Children()) page->SetActive(i++ == index);
}

}  // namespace qm
