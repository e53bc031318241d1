#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "ui_test.h"

namespace qm {
namespace {

using UiGalleryTest = UiTest;

// Set GALLERY_DIR to keep the pictures.
TEST_F(UiGalleryTest, EveryPieceOfTheThemeDrawsAndCanBeRead) {
    Screen::SetOutputSize({720, 1280});
    for (const std::string page : {"Gallery", "GalleryPopup"}) {
        canvas = Instantiate(Resources::Require("ui/" + page));
        RunFrames();
        EXPECT_THAT(Probe::TextProblems(), testing::IsEmpty()) << page;
        CaptureScreen();
        if (const char* folder = std::getenv("GALLERY_DIR"))
            SaveScreenshot(fmt::format("{}/{}.png", folder, page));
    }
}

}  // namespace
}  // namespace qm
