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

}  // namespace
}  // namespace qm
