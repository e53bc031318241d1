#pragma once

#include "core/widgets/game_item.h"
#include "engine/ui/button.h"

namespace qm {

// The cell of a plane or a pet in a list of them.
class RosterCell : public GameItem {
public:
    void Describe(Fields& fields) override;

    // Its picture, its lock (with the cards collected so far, for a plane), and its marks.
    void ShowPlane(int plane);
    void ShowPet(int pet);
    // A "new" mark takes the place of the hint.
    void SetMarks(bool isNew, bool canUpgrade);

    Ref<Button> button;

private:
    Ref<Node> newMark;
    Ref<Node> upgradeHint;
};

// Replaces the children of `list` with `count` cells, each of which hands its index to `onTap`, and with
// empty ones up to `places`.
std::vector<Ref<RosterCell>> FillRoster(Node& list, Ref<RosterCell> cellTemplate, int count, int places,
                                        Callback<int> onTap);

}  // namespace qm
