#include "shell/menu/navigation_object_tree.h"

#include "core/popups/back_exit.h"
#include "core/popups/ui_controller.h"
#include "engine/prelude.h"
#include "engine/ui/canvas.h"

namespace qm {
namespace {

struct OpenScreen {
    Ref<Node> parent;
    Ref<Node> screen;
};

int DrawOrder(Ref<Node> screen) {
    const Ref<Canvas> canvas = screen->GetInParents<Canvas>();
    return canvas ? canvas->sortingOrder() : 0;
}

// Of two open branches it takes the one that is drawn on top, and among equals the first.
OpenScreen FindDeepest(const NavigationObjectTree& tree, Ref<Node> parent) {
    OpenScreen best;
    for (const NavigationObjectTree& child : tree.childs) {
        const OpenScreen found = FindDeepest(child, tree.node);
        if (found.screen && (!best.screen || DrawOrder(found.screen) > DrawOrder(best.screen))) best = found;
    }
    if (!best.screen && tree.node && tree.node->IsActive()) return {parent, tree.node};
    return best;
}

void SetShown(Ref<Node> screen, bool shown) {
    const Ref<UIController> panel = screen->Get<UIController>();
    if (!panel) return screen->SetActive(shown);
    shown ? panel->Show() : panel->Hide();
}

}  // namespace

void NavigationObjectTree::Read(const Source& source) {
    childs.clear();
    source.ForEachMember([this](const std::string& name, const Source& branch) {
        NavigationObjectTree& child = childs.emplace_back();
        detail::ReadKey(name, false, branch, [&](const Source& key) { key.Into(child.node); });
        child.Read(branch);
    });
}

void NavigationObjectTree::Relink(const Relinker& relinker) {
    relinker.Apply(node);
    relinker.Apply(childs);
}

void NavigationObjectTree::HideAll() const {
    if (node && node->IsActive()) SetShown(node, false);
    for (const NavigationObjectTree& child : childs) child.HideAll();
}

bool NavigationObjectTree::GoBack() const {
    const auto [parent, screen] = FindDeepest(*this, nullptr);
    if (!screen) return false;
    Log::Info("------ Name: {}", screen->name);
    // A screen whose own way back does more than close it is left by that way. Until it comes to rest the
    // key does nothing, as its button could not be pressed either.
    if (const Ref<BackExit> exit = screen->Get<BackExit>()) {
        exit->Take();
        return true;
    }
    SetShown(screen, false);
    if (!parent) return true;
    const Ref<UIController> parentPanel = parent->Get<UIController>();
    if (!parent->IsActive() || (parentPanel && parentPanel->shouldShowAirplane)) SetShown(parent, true);
    return true;
}

}  // namespace qm
