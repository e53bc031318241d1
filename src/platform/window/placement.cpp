#include "platform/window/placement.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"

namespace qm {
namespace {

// Beyond any desktop that X11 or Wayland can make, so that the arithmetic below cannot overflow.
constexpr int kFarthest = 1 << 20;
// A side longer than the work area's is cut to this share of it, which leaves the desktop room for the frame
// that it draws around the window, as the first start's size does.
constexpr float kShareOfOversized = 0.9f;

std::optional<int> Coordinate(const Json& json, const char* key, int least) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_number_integer()) return std::nullopt;
    const int64_t value = found->get<int64_t>();
    if (value < least || value > kFarthest) return std::nullopt;
    return static_cast<int>(value);
}

int64_t OverlapArea(const DesktopRect& a, const DesktopRect& b) {
    const int64_t across = std::min<int64_t>(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const int64_t down = std::min<int64_t>(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return across > 0 && down > 0 ? across * down : 0;
}

// Where a side of `length` starts, moved as little as it takes to lie within the work area's side.
int Within(int start, int length, int areaStart, int areaLength) {
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

WindowPlacement ReadPlacement(std::string_view text) {
    WindowPlacement placement;
    const std::optional<Json> json = TryParseJson(text);
    if (!json || !json->is_object()) return placement;
    const auto full = json->find("fullScreen");
    placement.fullScreen = full != json->end() && full->is_boolean() && full->get<bool>();
    const std::optional<int> x = Coordinate(*json, "x", -kFarthest), y = Coordinate(*json, "y", -kFarthest),
                             width = Coordinate(*json, "width", 1), height = Coordinate(*json, "height", 1);
    if (x && y && width && height) placement.windowed = DesktopRect{*x, *y, *width, *height};
    return placement;
}

std::string WritePlacement(const WindowPlacement& placement) {
    Json json = Json::object();
    if (placement.windowed) {
        json["x"] = placement.windowed->x;
        json["y"] = placement.windowed->y;
        json["width"] = placement.windowed->width;
        json["height"] = placement.windowed->height;
    }
    json["fullScreen"] = placement.fullScreen;
    return DumpJson(json);
}

std::optional<DesktopRect> FitOnDisplays(DesktopRect stored, std::span<const DesktopRect> displays,
                                         int minWidth, int minHeight) {
    const auto usable = [](const DesktopRect& area) { return area.width > 0 && area.height > 0; };
    const auto first = std::ranges::find_if(displays, usable);
    if (first == displays.end()) return std::nullopt;
    stored.width = std::clamp(stored.width, 1, kFarthest);
    stored.height = std::clamp(stored.height, 1, kFarthest);
    stored.x = std::clamp(stored.x, -kFarthest, kFarthest);
    stored.y = std::clamp(stored.y, -kFarthest, kFarthest);

    const DesktopRect* home = &*first;
    int64_t most = 0;
    for (const DesktopRect& area : displays) {
        if (!usable(area) || OverlapArea(stored, area) <= most) continue;
        most = OverlapArea(stored, area);
        home = &area;
    }
    const auto side = [](int length, int least, int room) {
        if (length > room) length = static_cast<int>(static_cast<float>(room) * kShareOfOversized);
        return std::min(std::max(length, least), room);
    };
    DesktopRect fitted = stored;
    fitted.width = side(stored.width, minWidth, home->width);
    fitted.height = side(stored.height, minHeight, home->height);
    if (most == 0) {
        // Nothing of it would show: it opens in the middle of the first display, at the size it had.
        fitted.x = home->x + (home->width - fitted.width) / 2;
        fitted.y = home->y + (home->height - fitted.height) / 2;
    } else {
        fitted.x = Within(stored.x, fitted.width, home->x, home->width);
        fitted.y = Within(stored.y, fitted.height, home->y, home->height);
    }
    return fitted;
}

}  // namespace qm
