/*
 * Checks the two halves of remembering where the window was: FitOnDisplays, which turns a stored
 * rectangle into one that the present displays can show, and the pair that writes a placement as
 * text and reads it back.
 */
#include "platform/window/placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

constexpr int kMinWidth = 180, kMinHeight = 320;

// A portrait display beneath a panel, and a wide one to its right, lower down.
const std::vector<DesktopRect> kDisplays = {{0, 48, 1080, 1872}, {1080, 200, 1920, 1080}};

TEST(WindowPlacementTest, AStoredPlaceIsBroughtWithinTheDisplayThatHoldsMostOfIt) {
    struct Case {
        const char* what;
        DesktopRect stored, fitted;
    };
    // A size that does not fit becomes nine tenths of the display: 1080 gives 972. A window that
    // touches no display is centred on the first, so x is (1080 - 540) / 2 = 270 and y is 48 +
    // (1872 - 960) / 2 = 504. The last case has edges beyond the range of a 32-bit int.
    const Case cases[] = {
        {"wholly on the first", {100, 100, 540, 960}, {100, 100, 540, 960}},
        {"wholly on the second", {1500, 300, 540, 960}, {1500, 300, 540, 960}},
        {"under the panel", {100, 0, 540, 960}, {100, 48, 540, 960}},
        {"hanging off the right", {2800, 300, 540, 960}, {2460, 300, 540, 960}},
        {"mostly on the second", {1000, 300, 540, 960}, {1080, 300, 540, 960}},
        {"taller than the second", {1500, 300, 540, 4000}, {1500, 300, 540, 972}},
        {"smaller than a window may be", {100, 100, 10, 0}, {100, 100, kMinWidth, kMinHeight}},
        {"on a display unplugged since", {4000, 100, 540, 960}, {270, 504, 540, 960}},
        {"far beyond any desktop", {-2'000'000'000, 2'000'000'000, 2'000'000'000, 540}, {54, 714, 972, 540}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitOnDisplays(c.stored, kDisplays, kMinWidth, kMinHeight), c.fitted) << c.what;
    }
    EXPECT_EQ(FitOnDisplays({0, 0, 540, 960}, {}, kMinWidth, kMinHeight), std::nullopt);
    // The empty display is passed over, and on one smaller than the minimum size the display wins:
    // the window fills its 100 by 200.
    const std::vector<DesktopRect> tiny = {{0, 0, 0, 0}, {0, 0, 100, 200}};
    EXPECT_EQ(FitOnDisplays({50, 50, 540, 960}, tiny, kMinWidth, kMinHeight), (DesktopRect{0, 0, 100, 200}));
}

TEST(WindowPlacementTest, AFileReadsBackAsWrittenAndWhatDoesNotReadIsLeftOut) {
    const WindowPlacement full{.windowed = DesktopRect{-300, 40, 540, 960}, .fullScreen = true};
    EXPECT_EQ(ReadPlacement(WritePlacement(full)), full);
    EXPECT_EQ(ReadPlacement(WritePlacement({})), WindowPlacement{});

    struct Case {
        const char* text;
        WindowPlacement read;
    };
    const WindowPlacement fullOnly{.fullScreen = true};
    // The four numbers count together or not at all, while fullScreen is read on its own.
    // 4294967300 is 2 to the power of 32 plus 4, so cutting it to 32 bits would give a believable
    // height of 4.
    const Case cases[] = {
        {"", {}},
        {"{", {}},
        {"[1, 2, 3, 4]", {}},
        {R"({"fullScreen": 1, "x": 1, "y": 2, "width": 3, "height": 4})",
         {.windowed = DesktopRect{1, 2, 3, 4}}},
        {R"({"fullScreen": true, "x": 1, "y": 2, "width": 0, "height": 4})", fullOnly},
        {R"({"fullScreen": true, "x": 1, "y": 2, "width": -5, "height": 4})", fullOnly},
        {R"({"fullScreen": true, "x": 1.5, "y": 2, "width": 3, "height": 4})", fullOnly},
        {R"({"fullScreen": true, "x": "1", "y": 2, "width": 3, "height": 4})", fullOnly},
        {R"({"fullScreen": true, "y": 2, "width": 3, "height": 4})", fullOnly},
        {R"({"fullScreen": true, "x": 1, "y": 2, "width": 3, "height": 4294967300})", fullOnly},
        {R"({"fullScreen": true, "x": -99999999999999999999, "y": 2, "width": 3, "height": 4})", fullOnly},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadPlacement(c.text), c.read) << c.text;
}

}  // namespace
}  // namespace qm
