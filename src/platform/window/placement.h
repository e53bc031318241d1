#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// How the player left the window: its size and place on the desktop, and whether it was in full screen. The
// next start opens it the same way, within the displays that it finds.
namespace qm {

// A rectangle of the desktop, in its points, from the top left.
struct DesktopRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const DesktopRect&) const = default;
};

struct WindowPlacement {
    // Where it was when last neither full screen nor maximized; empty until it has been seen so.
    std::optional<DesktopRect> windowed;
    bool fullScreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

// The file is the player's to edit or damage: what does not read is left out, and a file that does not read
// at all gives the first start's placement.
WindowPlacement ReadPlacement(std::string_view text);
std::string WritePlacement(const WindowPlacement& placement);

// The stored rectangle moved and cut to lie wholly within the work area of the display that holds most of it,
// or of the first display when none holds any (one that has been unplugged, or a place off every screen), and
// no smaller than the window may be, where the work area has room. A side longer than the work area's is cut
// to nine tenths of it. Empty when no display is known, so that
// the window opens as on a first start.
std::optional<DesktopRect> FitOnDisplays(DesktopRect stored, std::span<const DesktopRect> displays,
                                         int minWidth, int minHeight);

}  // namespace qm
