#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace qm {

class Relinker;
class Source;

// The menu's full screens, each under the one that opens it. The root stands for the menu itself and has no
// node. Content writes the nodes' names: {"Hangar": {"Evolve": {}}, "Map": {}}.
struct NavigationObjectTree {
    void Read(const Source& source);
    void Relink(const Relinker& relinker);

    // Hides every open screen at or below this one.
    void HideAll() const;
    // Closes the deepest open screen and returns to its parent, or presses the screen's `BackExit` when it
    // has one. False when none is open.
    bool GoBack() const;

    Ref<Node> node;
    std::vector<NavigationObjectTree> childs;
};

}  // namespace qm
