#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "ui_test.h"

namespace qm {
namespace {

using UiGalleryTest = UiTest;

// Set GALLERY_DIR to keep the pictures.
void Draw(std::string_view name) {
    CaptureScreen();
    if (const char* folder = std::getenv("GALLERY_DIR"))
        SaveScreenshot(fmt::format("{}/{}.png", folder, name));
}

TEST_F(UiGalleryTest, EveryPieceOfTheThemeDrawsAndCanBeRead) {
    Screen::SetOutputSize({720, 1280});
    for (const std::string page : {"Gallery", "GalleryPopup"}) {
        canvas = Instantiate(Resources::Require("ui/" + page));
        RunFrames();
        EXPECT_THAT(Probe::TextProblems(), testing::IsEmpty()) << page;
        Draw(page);
    }
    Tap("Name");
    Draw("GalleryEditing");
    Tap("Language");
    Draw("GalleryDropdown");
}

// The renderer's fixed pipeline loses its texturing each time that a texture is made, the screenshot's target
// too. A screen of canvases starts each frame with a picture, where a camera's colour would have set it right
// again; each is drawn alike each time, and after texts and pictures were made in the middle of a frame.
TEST_F(UiGalleryTest, AScreenIsDrawnAlikeEachTime) {
    for (const std::string page : {"Gallery", "GalleryPopup"}) {
        canvas = Instantiate(Resources::Require("ui/" + page));
        RunFrames();
        const Bitmap first = CaptureScreen();
        EXPECT_TRUE(CaptureScreen().pixels == first.pixels) << page;
    }
    Tap("Name");
    const Bitmap editing = CaptureScreen();
    EXPECT_TRUE(CaptureScreen().pixels == editing.pixels);
}

}  // namespace
}  // namespace qm
