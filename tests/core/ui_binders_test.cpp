/*
 * Spawns nodes from JSON, drives the components that bind values to a text, an image fill, a
 * pointer hold or a dropdown, and reads back what the engine's own component then shows. Time
 * passes only through RunFor, so a transition or a hold stands still between the calls. The bar's
 * binder is reached by the name of its operation, as content would reach it, and the others
 * through their types.
 */
#include "core/wiring/ui_binders.h"
#include "core/wiring/channels.h"
#include "core/wiring/text_functions.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "support/engine_test.h"

namespace qm {
namespace {

using UiBindersTest = EngineTest;

TEST_F(UiBindersTest, ACounterRestartsFromWhatItShows) {
    const auto counter = Spawn<TextFunctions>(R"({"Text": {}, "TextFunctions": {"Template": "{0} pts",
        "FormatString": "N0", "FormatInfo": {"NumberGroupSeparator": " "}, "TransitionSeconds": 1}})");
    // Half of the one-second transition takes the count from 0 to about 5,000; the margin of 300
    // allows for the size of a time step.
    counter->TransitionToInt(10'000);
    RunFor(0.5);
    const int midway = counter->CurrentBoundInt;
    EXPECT_NEAR(midway, 5'000, 300);

    counter->TransitionToInt(1'234);
    // A new target must not move the shown number by itself: the count down to 1,234 sets out from
    // the midway value, not from 0 or 10,000.
    EXPECT_EQ(counter->CurrentBoundInt, midway);
    RunFor(1.1);
    EXPECT_EQ(counter->Get<Text>()->text(), "1 234 pts");
}

TEST_F(UiBindersTest, ANumberTakesItsSignsFromTheRecordAndPercentagesTheirOwn) {
    const struct {
        const char* format;
        const char* info;
        double number;
        const char* shown;
    } cases[] = {
        {"N2", "{}", -1234.875, "-1,234.88"},
        {"P1", "{}", 0.125, "12.5%"},
        {"N0", R"({"NumberGroupSeparator": ".", "NumberGroupSizes": [2]})", 1234567, "1.23.45.67"},
        {"N0", R"({"NumberGroupSizes": []})", 1234567, "1234567"},
        {"N1", R"({"NumberDecimalSeparator": ",", "NegativeSign": "~"})", -2.25, "~2,3"},
        {"P1", R"({"NumberDecimalSeparator": ";", "PercentDecimalSeparator": ",", "PercentSymbol": " pc"})",
         0.125, "12,5 pc"},
        {"P0", R"({"PercentGroupSeparator": "'", "NumberGroupSeparator": "_"})", 123.45, "12'345%"},
        {"N", R"({"NumberDecimalDigits": 1, "NaNSymbol": "?"})", 1.25, "1.3"},
    };
    for (const auto& [format, info, number, shown] : cases) {
        const auto text = Spawn<TextFunctions>(
            fmt::format(R"({{"Text": {{}}, "TextFunctions": {{"FormatString": "{}", "FormatInfo": {}}}}})",
                        format, info));
        // The value narrows to float here. 1234.875, 2.25 and 1.25 are exact in binary, so their
        // halves are true halves, and 1234567 lies below 2^24 and keeps every digit.
        text->SetFloat(static_cast<float>(number));
        EXPECT_EQ(text->Get<Text>()->text(), shown) << format << " " << info;
    }
}

TEST_F(UiBindersTest, AnImageFillsByItsShareOfTheBaseAndFullOnABaseOfNothing) {
    Resources::Define("Full", R"({"asset": "VariableFloat", "Value": 120})");
    const Ref<Node> bar = Spawn(R"({"Image": {}, "ImageFunctions": {"BaseFullVariable": "@Full"}})");
    const auto binder = std::ranges::find_if(bar->Components(), [](Component* component) {
        return HasOperation(*component, "SetFillOnBaseFull");
    });
    ASSERT_NE(binder, bar->Components().end());
    // 30 of 120 fills a quarter, and 240 of 120 would be 2 but stops at 1. A base of 0 must give a
    // full bar instead of a division by zero, even for 0 of 0.
    for (const auto& [base, value, fill] :
         {std::tuple{120.0f, 30.0f, 0.25f}, {120, 240, 1}, {0, 30, 1}, {0, 0, 1}}) {
        Resources::Require<VariableFloat>("Full")->Set(base);
        EXPECT_TRUE(Invoke(**binder, "SetFillOnBaseFull", Argument::Of(value)));
        EXPECT_FLOAT_EQ(bar->Get<Image>()->fillAmount(), fill) << base << " " << value;
    }
}

TEST_F(UiBindersTest, OnlyALongPressIsAHold) {
    const Ref<Node> pad = Spawn(R"json({"OnPointerHeld": {"HoldSeconds": 1, "Events": "Lamp.SetActive(true)"},
        "children": {"Lamp": {"active": false}}})json");
    // The two short presses add up to 1.6 seconds, so the lamp stays dark only if each press
    // starts its own count.
    for (const double seconds : {0.8, 0.8, 1.2}) {
        pad->Get<PointerHandler>()->OnPointerDown({});
        RunFor(seconds);
        pad->Get<PointerHandler>()->OnPointerUp({});
        EXPECT_EQ(pad->Find("Lamp")->IsActiveSelf(), seconds > 1);
    }
}

TEST_F(UiBindersTest, AForcedSelectionAlwaysRaisesOneEvent) {
    const auto dropdown = Spawn<Dropdown>(R"({"base": "ui/Dropdown"})");
    dropdown->SetOptions({"a", "b", "c"});
    std::vector<int> raised;
    dropdown->onValueChanged.Connect(WholeRun(), [&](int index) { raised.push_back(index); });
    // The second 2 leaves the selection as it is and must still be heard.
    for (const int index : {0, 2, 2}) SetForceEvent(*dropdown, index);
    EXPECT_THAT(raised, testing::ElementsAre(0, 2, 2));
}

}  // namespace
}  // namespace qm
