/*
 * Finds or adds a widget's rectangle once, and invalidates it if content affects its size.
 */
#include "engine/ui/widget.h"

namespace qm {

UiRect& Widget::rect() const {
    if (!ownRect) ownRect = node->GetOrAdd<UiRect>();
    return *ownRect;
}

void Widget::ContentChanged() {
    if (rect().FitsContent()) rect().Invalidate();
}

}  // namespace qm
