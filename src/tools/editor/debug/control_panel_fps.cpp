/*
 * Passes the requested drawing rate unchanged to `Time`; the setter is static, so calling it needs
 * no live component.
 */
#include "tools/editor/debug/control_panel_fps.h"

#include "engine/base/time.h"

namespace qm {

QM_REGISTER(ControlPanelFps);

void ControlPanelFps::Describe(Fields& fields) {
    fields.Operation("SetFps", [](int rate) { SetFps(rate); });
}

void ControlPanelFps::OnStart() {
    Destroy(node);
}

void ControlPanelFps::SetFps(int drawingsPerSecond) {
    Time::SetDrawingRate(drawingsPerSecond);
}

}  // namespace qm
