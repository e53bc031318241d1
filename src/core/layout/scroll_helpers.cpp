/*
 * Scrolls sideways to an item, and fills a table with its adapter's cells in index order.
 */
#include "core/layout/scroll_helpers.h"

#include "engine/ui/ui_rect.h"

namespace qm {

QM_REGISTER(ScrollRectEnsureVisible);
QM_REGISTER(TableView);

void ScrollRectEnsureVisible::Describe(Fields& fields) {
    fields.Add("scroll", scroll);
    fields.Operation("CenterToItem", &ScrollRectEnsureVisible::CenterToItem);
}

void ScrollRectEnsureVisible::CenterToItem(Ref<Node> item) {
    if (!scroll) scroll = Get<ScrollView>();
    // JumpTo may move both axes, so the height is saved first and put back beside the new x.
    const float height = scroll->normalizedPosition().y;
    scroll->JumpTo(item);
    scroll->SetNormalizedPosition({scroll->normalizedPosition().x, height});
}

void TableView::SetAdapter(TableViewAdapter& adapter) {
    // Old cells go first, so another call replaces them instead of adding to them.
    content->node->DestroyChildren();
    for (int i = 0; i < adapter.numberOfItems(); ++i)
        adapter.cellAtIndex(i)->SetParent(content->node, Keep::Local);
}

}  // namespace qm
