/*
 * Lays out small trees of nodes written as JSON and compares their rectangles with figures worked
 * out by hand. The figures take a screen of 1080 by 1920 with the origin at its bottom left and y
 * going up. A test puts its nodes on a canvas with Show, which also runs frames, and then reads
 * them by name through The and Bounds. Where the JSON passes through fmt::format, its own braces
 * are doubled.
 */
#include "engine/ui/layout.h"

#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "ui_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using UiLayoutTest = UiTest;

// A named anchor keeps the box inside the edges it names, whatever the pivot: the bottom-right
// case ends at 1080 - 30 = 1050 although its pivot is its top left corner. An anchor of two
// numbers is a point on which the box is centred, so [1, 1] leaves half of it beyond each edge.
TEST_F(UiLayoutTest, AnchorsPlaceARectangleWhateverItsPivot) {
    const struct {
        const char* fields;
        // Four margins run left, top, right, bottom, unlike these bounds: [1, 2, 3, 4] gives 1, 4,
        // 1080 - 3 = 1077 and 1920 - 2 = 1918. A zero in maxSize sets no limit on that axis.
        float left, bottom, right, top;
    } cases[] = {
        {R"("size": [200, 100])", 440, 910, 640, 1010},
        {R"("anchor": "top-left", "size": 100, "offset": [10, -20])", 10, 1800, 110, 1900},
        {R"("anchor": "bottom-right", "size": 100, "margins": 30, "pivot": [0, 1])", 950, 30, 1050, 130},
        {R"("anchor": "top-stretch", "size": [0, 100], "margins": [40, 10])", 40, 1810, 1040, 1910},
        {R"("anchor": "fill", "margins": [1, 2, 3, 4])", 1, 4, 1077, 1918},
        {R"("anchor": "fill", "maxSize": [400, 0])", 340, 0, 740, 1920},
        {R"("anchor": [1, 1], "size": 100)", 1030, 1870, 1130, 1970},
        {R"("anchor": [0, 0, 0.5, 0.25])", 0, 0, 540, 480},
        {R"("margins": 40)", 40, 40, 1040, 1880},
    };
    for (const auto& c : cases) {
        Show(fmt::format(R"("Bare": {{"children": {{"Box": {{"Rect": {{{}}}}}}}}})", c.fields));
        EXPECT_THAT(Bounds("Box"), IsAt(c.left, c.bottom, c.right, c.top)) << c.fields;
    }
}

TEST_F(UiLayoutTest, AMovedNodeKeepsItsDisplacementThroughRelayoutAndCopying) {
    Show(
        R"("Safe": {"base": "ui/SafeArea", "children": {"Box": {"base": "ui/Box", "anchor": "top", "size": 100}}})");
    const Ref<Node> box = canvas->Find("Box");
    box->Move({50, -50});
    // The top of the box was at 1920 - 50 = 1870. The inset of 80 lowers it to 1790, while its
    // distance from the anchor stays (50, -50).
    Screen::SetSafeInsets(0, 80);
    RunFrames(2);
    EXPECT_THAT(Bounds("Box"), IsAt(540, 1690, 640, 1790));
    EXPECT_EQ(The("Box")->anchoredPosition(), Vec2(50, -50));
    EXPECT_EQ(Instantiate(box, box->Parent())->Position(), box->Position());
}

// Within the padding there is room for 590. A takes 100 and two gaps take 20, so B and C get 235
// each and C starts at 595 - 235 = 360. Off, Badge and the empty Blank take neither room nor a
// gap.
TEST_F(UiLayoutTest, ARowSharesItsRoomAmongTheChildrenThatAreThere) {
    Show(
        R"("Row": {"base": "ui/Row", "anchor": "bottom-left", "size": [600, 100], "spacing": 10, "padding": 5, "children": {
        "A": {"base": "ui/Box", "size": [100, 50]},
        "Off": {"base": "ui/Box", "size": 100, "active": false},
        "Blank": {"base": "ui/Label", "size": 100, "collapses": true},
        "Badge": {"base": "ui/Box", "size": 100, "floating": true},
        "B": {"base": "ui/Box", "grow": 1},
        "C": {"base": "ui/Box", "grow": 1}}})");
    EXPECT_THAT(Bounds("A"), IsAt(5, 25, 105, 75));
    EXPECT_THAT(Bounds("C"), IsAt(360, 5, 595, 95));

    // No frame is run after this or the changes below, so the layout must be up to date as soon as
    // the bounds are read. Without A, B and C share 590 - 10 and get 290 each.
    Destroy(canvas->Find("A"));
    EXPECT_THAT(Bounds("B"), IsAt(5, 5, 295, 95));
    canvas->Find("C")->SetSiblingIndex(0);
    // Once it has a text, Blank takes its 100 and a gap again, so B, now the last, is back to 235.
    The<Text>("Blank")->SetText("x");
    EXPECT_THAT(Bounds("B"), IsAt(360, 5, 595, 95));
}

TEST_F(UiLayoutTest, ASpreadColumnWidensItsGapsUpToTheWidestAndAlignsTheRest) {
    // Three boxes of 100 with gaps of 10 in a column of 1000 from the top of the screen leave 680 over.
    const struct {
        const char* fields;
        // The top edge of B. Without a limit each gap grows by 680 / 2 to 350, and 1920 - 100 -
        // 350 = 1470. Aligned to the bottom, it is 100 + 60 + 100 above the column's lower edge at
        // 920, so 1180.
        float secondTop;
    } cases[] = {
        {R"("spread": true)", 1470},                                   // all of it between the three
        {R"("spread": true, "widestGap": 60, "align": "top")", 1760},  // gaps of 60, and the rest below
        {R"("spread": true, "widestGap": 60, "align": "bottom")", 1180},
        {R"("spread": true, "widestGap": 5, "align": "top")", 1810},  // never narrower than the spacing
    };
    for (const auto& c : cases) {
        Show(fmt::format(
            R"("Column": {{"base": "ui/Column", "anchor": "top-left", "size": [100, 1000], "spacing": 10,
            {}, "children": {{"A": {{"base": "ui/Box", "size": 100}}, "B": {{"base": "ui/Box", "size": 100}},
            "C": {{"base": "ui/Box", "size": 100}}}}}})",
            c.fields));
        EXPECT_EQ(Bounds("B").max.y, c.secondTop) << c.fields;
    }
}

TEST_F(UiLayoutTest, AGridWrapsAndIsAsTallAsItsRows) {
    // Three cells and two gaps are exactly 320, so D starts a second row. The height of 0 gives
    // way to that of two rows, 210, which puts the first row at 110.
    Show(R"("Grid": {"base": "ui/Grid", "anchor": "bottom-left", "size": [320, 0], "cell": 100, "spacing": 10,
        "children": {"A": {"Rect": {}}, "B": {"Rect": {}}, "C": {"Rect": {}}, "D": {"Rect": {}}}})");
    EXPECT_EQ(The<Grid>("Grid")->ColumnCount(), 3);
    EXPECT_THAT(Bounds("C"), IsAt(220, 110, 320, 210));
    EXPECT_THAT(Bounds("D"), IsAt(0, 0, 100, 100));
}

TEST_F(UiLayoutTest, AWindowGrowsWithItsTextWhileAButtonShrinksItsOwn) {
    Show(R"("Window": {"base": "ui/Window", "children": {
        "Body": {"base": "ui/Body", "text": "Short"},
        "Ok": {"base": "ui/VideoButton", "text": "Ein ziemlich langer Knopftext"}}})");
    const float shortHeight = The("Window")->height();
    std::string story;
    for (int i = 0; i < 60; ++i) story += "word ";
    The<Text>("Body")->SetText(story);

    EXPECT_GT(The("Window")->height(), shortHeight + 200);
    EXPECT_GT(Bounds("Body").min.y, Bounds("Ok").max.y);
    EXPECT_LT(Bounds("Ok/Label").max.x, Bounds("Ok").max.x);
    EXPECT_THAT(Probe::TextProblems(), IsEmpty());
}

TEST_F(UiLayoutTest, ATextThatSizesItselfIsNeitherWrappedShrunkNorCutShort) {
    for (const char* style : {"Huge", "Title", "Heading", "Body", "Number"}) {
        Show(fmt::format(R"("Text": {{"base": "ui/{}", "text": "We won"}})", style));
        const Ref<Text> text = The<Text>("Text");
        // The first measure is held to the text's own rectangle and the second is free, so
        // wrapping or shrinking would set them apart.
        const TextMetrics fitted = MeasureText(text->ShownText(), text->Style(), text->rect().size());
        EXPECT_LT(Distance(fitted.size, MeasureText(text->ShownText(), text->Style()).size), 1) << style;
    }
}

TEST_F(UiLayoutTest, TheProbeReportsTextsThatCannotBeRead) {
    // A text that a view as large as the screen has scrolled half away is no fault.
    Show(
        R"("Cramped": {"base": "ui/Label", "text": "Far too much for so small a box", "size": [60, 20], "offset": [0, 300]},
        "Astray": {"base": "ui/Label", "text": "Astray", "anchor": [1, 0.2]},
        "World": {"base": "ui/Box", "ScrollView": {"content": "Content"}, "children": {"Content": {"base": "ui/Box",
            "children": {"Scrolled": {"base": "ui/Label", "text": "Scrolled", "anchor": [0, 0.8]}}}}},
        "Under": {"base": "ui/Label", "text": "Under"},
        "Over": {"base": "ui/Label", "text": "Over"})");
    // The order counts: Cramped, then Astray, centred on the right edge, then one report for the
    // pair Under and Over. Cramped sits 300 higher so that it does not overlap them too.
    EXPECT_THAT(Probe::TextProblems(),
                ElementsAre(HasSubstr("does not fit"), HasSubstr("off the screen"), HasSubstr("overlaps")));
}

TEST_F(UiLayoutTest, UnknownNamesAreLoadErrors) {
    for (const char* field : {"term", "style", "color", "anchor"}) {
        EXPECT_THROW(Spawn(fmt::format(R"({{"base": "ui/Label", "{}": "nonesuch"}})", field)), ContentError)
            << field;
    }
}

}  // namespace
}  // namespace qm
