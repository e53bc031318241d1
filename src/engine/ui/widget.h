#pragma once

#include "engine/base/color.h"
#include "engine/ui/ui_rect.h"

namespace qm {

class DrawList;

// What a UI node hands down to everything drawn below it.
struct DrawState {
    Affine view;  // On top of the nodes' own transforms.
    Color tint = kWhite;
    bool greyed = false;  // Inside a control that cannot be used.
};

// A component of a UI node. Its canvas asks it what to draw and whether it is in the way of touches, and its
// rectangle, which is added when content gives none, asks it how large it would like to be.
// A subclass that overrides OnCreate calls its base's.
class Widget : public Component {
public:
    void OnCreate() override { rect(); }

    UiRect& rect() const;

    // Changes how this node and those below it are drawn.
    virtual void Adjust(DrawState& /*state*/) const {}
    virtual void Draw(DrawList& /*list*/, const DrawState& /*state*/) {}
    virtual void DrawOverChildren(DrawList& /*list*/, const DrawState& /*state*/) {}
    virtual bool ClipsChildren() const { return false; }
    // Pushes fades onto the list for the children (DrawList::PushFade), and answers how many it pushed.
    virtual int FadeChildren(DrawList& /*list*/, const DrawState& /*state*/) { return 0; }
    virtual bool TakesTouches() const { return false; }

    virtual Sizing sizing() const { return Sizing::None; }
    virtual bool IsEmpty() const { return false; }
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }

protected:
    Affine ToScreen(const DrawState& state) const { return state.view * node->WorldMatrix(); }
    // To be called when the preferred size may have changed.
    void ContentChanged();

private:
    mutable Ref<UiRect> ownRect;
};

// Stores a value and says whether it is a new one.
template <class T>
bool ChangeTo(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace qm
