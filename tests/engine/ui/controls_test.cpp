/*
 * Drives interface controls as a player would and checks what they report back. A test shows
 * controls described in JSON on a canvas, queues touches, keys or wheel turns, runs frames and
 * then looks at signals, bounds, values or the probe's lists of visible texts and buttons. Queued
 * input has no effect until a frame runs. Handlers are connected with the canvas as their owner.
 */
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/web_image.h"
#include "ui_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiControlsTest : public UiTest {
protected:
    void CountClicks(std::string_view name) {
        The<Button>(name)->onClick.Connect(canvas, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(UiControlsTest, ATapReachesAButtonExactlyWhenTheProbeListsIt) {
    // The holder text is spliced into the JSON around the button, and inFront describes a sibling
    // that comes after it. A panel lets the tap through and a dim stops it, unless its group lets
    // input pass or the holder's canvas sorts above it. A button that is not interactable, scaled
    // to nothing or moved out of its mask is not reached either.
    const struct {
        const char* holder;
        const char* inFront;
        bool reached;
    } cases[] = {
        {"", R"("base": "ui/Panel")", true},
        {"", R"("base": "ui/Dim")", false},
        {"", R"("base": "ui/Dim", "Group": {"blocksInput": false})", true},
        {R"(, "Group": {"interactable": false})", "", false},
        {R"(, "Go.interactable": false)", "", false},
        {R"(, "Go.scale": 0)", "", false},
        {R"(, "Mask": {}, "size": 100, "Go.offset": [0, 400])", "", false},
        {R"(, "Canvas": {"sortingOrder": 1})", R"("base": "ui/Dim")", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.holder) + c.inFront);
        // Doubled braces come out of fmt::format as single ones, which the JSON needs.
        Show(fmt::format(
            R"("Holder": {{"base": "ui/Box", "children": {{"Go": {{"base": "ui/GoldButton"}}}} {}}},
            "Front": {{{}}})",
            c.holder, c.inFront));
        clicks = 0;
        CountClicks("Go");
        EXPECT_EQ(Count(ButtonNames()), c.reached);
        Tap("Go");
        EXPECT_EQ(clicks, c.reached);
        Destroy(canvas);
    }
}

TEST_F(UiControlsTest, AButtonMayDestroyItselfOrFail) {
    Show(R"("Once": {"base": "ui/BlueButton", "onClick": "Once.Destroy"},
        "Faulty": {"base": "ui/BlueButton", "anchor": "top"})");
    CountClicks("Once");
    The<Button>("Faulty")->onClick.Connect(canvas, [] { Fail("out of order"); });
    Tap("Faulty");
    ExpectError("out of order");

    const Vec2 middle = Bounds("Once").center();
    // Two fingers press the same button and lift in the same frame. The first click destroys it,
    // so the second finger and the later tap at that spot must not count.
    for (const int finger : {1, 2}) Input::QueueTouchDown(finger, middle);
    RunFrames();
    EXPECT_TRUE(Input::IsOverUi(2));
    for (const int finger : {1, 2}) Input::QueueTouchUp(finger, middle);
    RunFrames();
    Tap(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::IsAnyTouchOverUi());
}

TEST_F(UiControlsTest, APressThatSlidesOffOrIsCancelledDoesNotClick) {
    Show(R"("Go": {"base": "ui/BlueButton"})");
    CountClicks("Go");
    // The finger goes down on the button but lifts 300 units away, outside it. The drag of 60
    // further down stays inside and does click.
    Drag(Bounds("Go").center(), {0, 300}, 3);
    Input::QueueTouchDown(1, Bounds("Go").center());
    RunFrames();
    Input::QueueCancelTouches();
    RunFrames();
    EXPECT_EQ(clicks, 0);
    Drag(Bounds("Go").center(), {60, 0}, 3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControlsTest, TheProbeReadsWhatAPlayerWould) {
    // Hidden lies behind the backdrop and Faded has an alpha of 0, so neither is listed. Markup is
    // stripped from Marked, but Name has it switched off and shows its tag as text.
    Show(R"("Hidden": {"base": "ui/Label", "text": "hidden"},
        "Backdrop": {"base": "ui/Backdrop"},
        "Faded": {"base": "ui/Label", "text": "faded", "Group": {"alpha": 0}},
        "Marked": {"base": "ui/Label", "text": "<COLOR=red>red</COLOR>"},
        "Name": {"base": "ui/Label", "text": "<b>me", "markup": false},
        "Buy": {"base": "ui/PriceButton", "text": "Buy", "price": "20"})");
    EXPECT_THAT(Probe::Texts(), ElementsAre("red", "<b>me", "Buy", "20"));
    EXPECT_EQ(Probe::Buttons().at(0).text, "Buy 20");
}

// The texts that a scene hides when it arrives are laid out over the frames that follow; by then the scene
// may be gone, or some of its texts shown or changed.
TEST_F(UiControlsTest, HiddenTextsAreLaidOutLaterWhateverBecameOfThem) {
    std::string children;
    for (int i = 0; i < 300; ++i) {
        children += fmt::format(R"("T{0}": {{"active": false, "Text": {{"text": "Wave {0}", "fontSize": {1},
            "bestFit": true}}}},)",
                                i, 20 + i % 90);
    }
    // JSON allows no comma after the last member.
    children.pop_back();
    Resources::Define("scenes/Hidden",
                      fmt::format(R"({{"base": "ui/Canvas", "children": {{{}}}}})", children));
    Resources::Define("scenes/Next", "{}");
    Scenes::LoadNow("Hidden");
    // No frame has run since the first scene arrived, so its texts go while their layout is still
    // due.
    Scenes::LoadNow("Next");
    RunFrames();

    Scenes::LoadNow("Hidden");
    const Ref<Node> scene = Scenes::FindByName("Hidden");
    scene->Find("T1")->SetActive(true);
    scene->Find("T2")->Get<Text>()->SetText("Boss");
    scene->Find("T2")->SetActive(true);
    RunFrames(10);
    EXPECT_THAT(Probe::Texts(), ElementsAre("Wave 1", "Boss"));
}

TEST_F(UiControlsTest, ADragGoesToTheListThatRunsItsWayAndCancelsThePress) {
    Show(R"("Pager": {"base": "ui/ScrollRow", "padding": 0, "spacing": 0, "items": {
        "List": {"base": "ui/ScrollList", "size": [1080, 0], "padding": 0,
                 "items": {"Go": {"base": "ui/BlueButton", "size": [1000, 5920]}}},
        "Second": {"base": "ui/Box", "size": [1080, 0]}}})");
    CountClicks("Go");
    const Ref<ScrollView> pager = The<ScrollView>("Pager"), list = The<ScrollView>("List");
    constexpr int kLongEnoughToStop = 30;

    Drag({540, 500}, {-30, 400}, 10, kLongEnoughToStop);
    RunFor(1);
    // A button 5920 high in a view of 1920 leaves 4000 to scroll. Dragging up by 400 takes a tenth
    // of that off the starting 1, and holding the finger before it lifts keeps the list from
    // coasting on.
    EXPECT_NEAR(list->normalizedPosition().y, 0.9f, 0.001f);
    EXPECT_EQ(pager->normalizedPosition().x, 0);

    Drag({800, 500}, {-270, 30}, 10, kLongEnoughToStop);
    // Two pages of 1080 in a view of 1080 leave 1080 to scroll, and 270 is a quarter of it.
    EXPECT_NEAR(pager->normalizedPosition().x, 0.25f, 0.001f);
    EXPECT_NEAR(list->normalizedPosition().y, 0.9f, 0.001f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiControlsTest, AListCoastsSpringsBackAndStaysWithinItsContent) {
    Show(R"("List": {"base": "ui/ScrollList", "padding": 0, "spacing": 0, "items": {
        "First": {"base": "ui/Box", "size": [0, 4000]}, "Item": {"base": "ui/Box", "size": [0, 100]},
        "Last": {"base": "ui/Box", "size": [0, 4000]}}})");
    const Ref<ScrollView> list = The<ScrollView>("List");
    // How far the top of the content has moved above the view's top edge at 1920: 0 at the top,
    // negative when pulled down past it.
    const auto scrolled = [&] { return Bounds("First").max.y - 1920; };

    Drag({540, 900}, {0, -400}, 10);
    EXPECT_LT(scrolled(), -50);
    RunFor(1.5);
    EXPECT_NEAR(scrolled(), 0, 0.01f);

    // The finger lifts without resting, so the list coasts well beyond the 400 it was dragged.
    Drag({540, 500}, {0, 400}, 10);
    RunFor(4);
    EXPECT_GT(scrolled(), 1000);

    list->ScrollToTop();
    Input::QueueWheel({540, 500}, -2);
    RunFor(1);
    EXPECT_NEAR(scrolled(), 360, 0.01f);

    list->JumpTo(canvas->Find("Item"));
    EXPECT_NEAR(Bounds("Item").center().y, 960, 0.01f);
    // The content is now 10 + 100 + 10 = 120 high, less than the view, so the list has to return
    // to its top.
    The("First")->SetHeight(10);
    The("Last")->SetHeight(10);
    RunFor(1.5);
    EXPECT_NEAR(scrolled(), 0, 0.01f);
}

TEST_F(UiControlsTest, AListFadesOutTowardsAnEdgeOnlyAsFarAsItGoesOnBeyondIt) {
    // One white block far taller than the list, so that each fade runs across the middle of a single quad.
    Show(R"("List": {"base": "ui/ScrollList", "size": [0, 1000], "padding": 0, "spacing": 0, "fade": 200,
        "items": {"Block": {"base": "ui/Image", "Image": {"solid": true}, "color": "#ffffff", "size": [0, 3000]}}})");
    const Ref<ScrollView> list = The<ScrollView>("List");
    const Rect view = Bounds("List");
    // The red of the pixel at a height above the list's bottom edge, in UI units.
    const auto redAt = [&](float height) {
        const Vec2 pixel = Screen::ToPixels({view.center().x, view.min.y + height});
        return static_cast<int>(CaptureScreen().at(ToInt(pixel.x), ToInt(pixel.y)) >> 16 & 0xff);
    };
    const auto near = [](int expected) {
        return testing::AllOf(testing::Ge(expected - 12), testing::Le(expected + 12));
    };

    list->ScrollToTop();
    RunFrames();
    EXPECT_THAT(redAt(990), near(255)) << "nothing above the top";
    EXPECT_THAT(redAt(300), near(255));
    // The fade is 200 deep, so the white block shows at half strength 100 units above the edge:
    // 255 / 2 is about 128. At 4 units it is 4 / 200 of 255, about 5.
    EXPECT_THAT(redAt(100), near(128));
    EXPECT_THAT(redAt(4), near(5));

    list->SetNormalizedPosition({0, 0});
    RunFrames();
    EXPECT_THAT(redAt(4), near(255)) << "nothing below the bottom";
    EXPECT_THAT(redAt(900), near(128));

    // 100 units short of the end, the bottom fades half as deep.
    list->SetNormalizedPosition({0, 0.05f});
    RunFrames();
    EXPECT_THAT(redAt(4), near(128));
    // Halfway up the fade, half of the missing strength is back: 0.75 × 255 is about 191.
    EXPECT_THAT(redAt(100), near(192));
}

TEST_F(UiControlsTest, ExactlyOneTabStaysOn) {
    Show(R"("Tabs": {"base": "ui/Tabs", "anchor": "top-stretch", "children": {
        "A": {"base": "ui/Tab", "isOn": true}, "B": {"base": "ui/Tab"}}})");
    std::vector<int> selections;
    The<ToggleGroup>("Tabs")->onSelected.Connect(canvas, [&](int index) { selections.push_back(index); });
    // Tapping the tab that is already on neither reports a selection nor switches it off, so three
    // taps give one entry.
    for (const char* tab : {"A", "B", "B"}) Tap(tab);
    EXPECT_THAT(selections, ElementsAre(1));
    EXPECT_FALSE(canvas->Find("A/On")->IsActive());
    EXPECT_TRUE(canvas->Find("B/On")->IsActive());
}

TEST_F(UiControlsTest, ASliderFollowsTheFingerButABarLetsItThrough) {
    Show(R"("Volume": {"base": "ui/Slider", "maxValue": 10, "wholeNumbers": true},
        "Health": {"base": "ui/Bar", "anchor": "bottom-left", "size": [406, 32], "maxValue": 200, "value": 50})");
    Drag(Bounds("Volume").center(), {215, 0}, 5);
    EXPECT_EQ(The<Slider>("Volume")->value(), 7);
    Tap("Health");
    EXPECT_FALSE(Input::IsAnyTouchOverUi());
    // The fill sits 3 units inside the bar, which leaves 400 of its 406. A value of 50 out of 200
    // fills a quarter, so it runs from 3 to 103.
    EXPECT_THAT(Bounds("Health/Fill"), IsAt(3, 3, 103, 29));
}

TEST_F(UiControlsTest, ADropdownOpensOnScreenAndTakesTheBackKey) {
    Show(R"("Pick": {"base": "ui/Dropdown", "anchor": "bottom", "options": ["One", "Two", "Three"]})");
    std::vector<int> changes;
    The<Dropdown>("Pick")->onValueChanged.Connect(canvas, [&](int index) { changes.push_back(index); });

    Tap("Pick");
    Input::QueueKey(Key::Back);
    RunFrames();
    // The open list uses up the back key to close itself, so the rest of the game does not see it
    // pressed.
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_THAT(ButtonNames(), ElementsAre("Pick"));

    Tap("Pick");
    ASSERT_THAT(ButtonNames(), ElementsAre("DropdownList", "One", "Two", "Three"));
    Tap(Probe::Buttons().back().point);
    EXPECT_THAT(Probe::Texts(), ElementsAre("Three"));
    // Taking the options away is not a choice by the player and reports no change.
    The<Dropdown>("Pick")->SetOptions({});
    EXPECT_THAT(changes, ElementsAre(2));
}

TEST_F(UiControlsTest, AFieldEditsWholeCharactersAndTakesOnlyWhatFitsItsKind) {
    Show(R"("Name": {"base": "ui/Field", "text": "old", "characterLimit": 4},
        "Speed": {"base": "ui/Field", "anchor": "top", "content": "Decimal"})");
    std::vector<std::string> finished;
    for (const char* field : {"Name", "Speed"}) {
        The<InputField>(field)->onEndEdit.Connect(canvas,
                                                  [&](const std::string& text) { finished.push_back(text); });
    }
    Tap("Name");
    // Typing replaces the old text, the line break is dropped and the limit of 4 leaves "añбc".
    // Left and Backspace remove б, Backspace at the start does nothing, and Delete takes the a:
    // "ñc". Characters count, not their bytes.
    Input::QueueText("añ\nбcdef");
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete})
        Input::QueueKey(key);
    RunFrames();
    EXPECT_THAT(finished, IsEmpty());
    Tap("Speed");
    // The x, the second point and the minus sign inside the number are refused, which leaves
    // -1.52. Enter ends the editing, so the 9 goes nowhere.
    Input::QueueText("-1x.5.-2");
    Input::QueueKey(Key::Enter);
    Input::QueueText("9");
    RunFrames();
    EXPECT_THAT(finished, ElementsAre("ñc", "-1.52"));
    EXPECT_EQ(The<InputField>("Speed")->text(), "-1.52");
}

TEST_F(UiControlsTest, AWebImageIgnoresTheAnswerToAnEarlierAddress) {
    Show(R"("Avatar": {"base": "ui/Avatar"})");
    std::vector<Callback<const Picture&>> answers;
    // Keeps the callbacks instead of answering, so the test decides when each answer arrives.
    WebPictures::SetFetcher(
        [&](const std::string&, Callback<const Picture&> done) { answers.push_back(done); });
    const Ref<WebImage> photo = The<WebImage>("Photo");
    photo->Load("https://example.org/a");
    photo->Load("https://example.org/b");
    // The photo is already waiting for the second address, so this picture is not shown. The
    // second answer is empty, which leaves the user glyph in place.
    answers.at(0)(Picture::Named("ui/glyph/star"));
    answers.at(1)({});
    EXPECT_EQ(photo->picture().name(), "ui/glyph/user");

    // The first answer was kept although the photo had ignored it, so the picture appears at once,
    // without a third fetch.
    photo->Load("https://example.org/a");
    EXPECT_EQ(photo->picture().name(), "ui/glyph/star");
    EXPECT_EQ(Count(answers), 2);
}

}  // namespace
}  // namespace qm
