#pragma once

#include "engine/ui/scroll_view.h"

namespace qm {

// Scrolls the view on its node to an item.
class ScrollRectEnsureVisible : public Component {
public:
    void Describe(Fields& fields) override;
    // Across, as near to the middle as the content's ends allow; the height stays where it is.
    void CenterToItem(Ref<Node> item);

private:
    Ref<ScrollView> scroll;
};

// Supplies the cells of a TableView.
class TableViewAdapter {
public:
    virtual int numberOfItems() = 0;
    virtual Ref<Node> cellAtIndex(int index) = 0;

protected:
    ~TableViewAdapter() = default;
};

// A scroll view that is filled by an adapter.
class TableView : public ScrollView {
public:
    void SetAdapter(TableViewAdapter& adapter);
};

}  // namespace qm
