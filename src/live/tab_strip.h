#pragma once

#include "engine/prelude.h"

namespace qm {

class ToggleGroup;
class UiRect;

// A screen whose pages lie side by side on a strip, with a tab for each.
class TabStrip : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void SelectTab(int index);

protected:
    int currentIndex = 0;

private:
    void UpdateTabButton(int index);
    void SnapToTab(int index);

    Ref<ToggleGroup> tabButtons;
    Ref<UiRect> contentRect;  // The strip; its children are the pages.
};

}  // namespace qm
