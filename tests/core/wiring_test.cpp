/*
 * Follows signals from assets to the components that listen for them, and adds a few sums of
 * BigInteger. A Notebook on the listening node writes down each call, so the order of its lines is
 * the order of delivery. Events and latches are defined as resources before the node that names
 * them as sources is spawned.
 */
#include "core/wiring/latches.h"
#include "support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Writes down what content calls on it.
struct Notebook : Component {
    void Describe(Fields& fields) override {
        // Note takes its text from the content, as in Note(low), or from the signal itself; Count
        // takes the number that the event carries.
        fields.Operation("Note", [this](const std::string& line) { lines.push_back(line); });
        fields.Operation("Count", [this](int number) { lines.push_back(std::to_string(number)); });
    }

    std::vector<std::string> lines;
};
QM_REGISTER(Notebook);

using WiringTest = EngineTest;

TEST_F(WiringTest, AVariableReachesListenersAndEveryMatchingBranch) {
    Resources::Define("Changed", R"({"asset": "EventIntSO"})");
    Resources::Define("Lives", R"({"asset": "VariableInt", "Value": 3, "OnChange": "Changed"})");
    const auto notebook = Spawn<Notebook>(R"json({"Notebook": {},
        "EventIntInstance": {"Sources": ["Changed"], "Event": "Count"},
        "BranchEventInt": {"Sources": ["Changed"], "Events": {"0..10": "Note(low)", "5..15": "Note(high)"}}})json");
    const auto lives = Resources::Require<VariableInt>("Lives");

    // 3 is the value already held, so nothing is raised. The change by 7 gives 10, which lies in
    // both 0..10 and 5..15, so both branches run.
    lives->Set(3);
    lives->Change(7);
    notebook->node->SetActive(false);
    // Neither this nor the Set after it raises anything, since by then 16 is the held value. The
    // forced event does, and it reaches the listener although its node is inactive; 16 is outside
    // both ranges.
    lives->SetWithoutEvent(16);
    lives->Set(16);
    lives->SetForceEvent(16);
    EXPECT_THAT(notebook->lines, ElementsAre("10", "low", "high", "16"));
}

TEST_F(WiringTest, ALatchFiresOnceWithItsLastSignal) {
    Resources::Define("Ready", R"({"asset": "EventStringSO"})");
    Resources::Define("Gate", R"({"asset": "EventStringLatchSO", "OnConditionMet": "Ready"})");
    const auto notebook = Spawn<Notebook>(
        R"({"Notebook": {}, "EventStringInstance": {"Sources": ["Ready"], "Event": "Note"}})");
    const auto gate = Resources::Require<EventStringLatchSO>("Gate");

    // The latch opens at the second signal and passes on that one's text, b; c comes too late. A
    // Reset without a number keeps the count of 2, so d and e give e.
    gate->Reset(2);
    for (const char* text : {"a", "b", "c"}) gate->Signal(text);
    Invoke(*gate, "Reset");
    for (const char* text : {"d", "e"}) gate->Signal(text);
    EXPECT_THAT(notebook->lines, ElementsAre("b", "e"));
}

TEST(BigInteger, AddsWithSignsAndCarries) {
    // The first sum carries through all thirty digits. Leading zeros and a plus sign are accepted
    // but not written back, and zero has no sign.
    const char* cases[][3] = {
        {"999999999999999999999999999999", "1", "1000000000000000000000000000000"},
        {"-1", "1000", "999"},
        {"5", "-12", "-7"},
        {"-5", "-007", "-12"},
        {"-42", "+42", "0"},
    };
    for (const auto& [a, b, sum] : cases) EXPECT_EQ(std::string_view(BigInteger(a) + BigInteger(b)), sum);
    EXPECT_THROW(BigInteger("1e3"), Error);
}

}  // namespace
}  // namespace qm
