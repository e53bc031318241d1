#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"

namespace qm {

// Makes a UI rectangle as wide as the screen, whatever its parent's width.
class FullWidthItem : public Component {
public:
    void OnCreate() override { Get<UiRect>()->SetWidth(Screen::width()); }
};

QM_REGISTER(FullWidthItem);

}  // namespace qm
