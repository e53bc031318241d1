/*
 * Checks the general helpers: weighted draws, number and query parsing, call chaining, the
 * dictionary that announces its changes, and XML. Each test calls a helper directly and compares
 * its result, or the Error it throws. Bad input has two outcomes here: the Try form and the draws
 * answer with an empty result or -1, while the other parsers throw.
 */
#include "core/util/algorithm.h"
#include "core/util/observable_dictionary.h"
#include "core/util/random_choice.h"
#include "engine/base/xml.h"
#include "support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::Pair;
using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, WeightedDrawsFollowTheirWeights) {
    constexpr int kDraws = 4000;
    // Both tables hold the proportions 0 : 1 : 3, the bag as 0.5 of 2.0, so one expectation serves
    // both.
    const OrderedMap<int, int> table{{0, 0}, {1, 1}, {2, 3}};
    const RandomMagicBag bag({0, 0.5f, 1.5f});
    std::array<int, 3> keys{}, indexes{};
    for (int i = 0; i < kDraws; ++i) {
        ++keys.at(WeightedRandomizer(table).TakeOne());
        ++indexes.at(bag.Take());
    }
    for (const auto& counts : {keys, indexes}) {
        EXPECT_EQ(counts[0], 0);
        // A quarter of 4,000 is 1,000 with a standard deviation of about 27, so a margin of 100
        // seldom fails by chance.
        EXPECT_NEAR(counts[1], kDraws / 4, 100);
    }
    // With no weight to draw from, -1 stands in for an index, so a caller must test for it before
    // indexing.
    EXPECT_EQ(UtilHub::RandomElementByWeight(std::array{0, 0}), -1);
    EXPECT_EQ(RandomMagicBag(std::vector<float>()).Take(), -1);
}

TEST_F(UtilitiesTest, TypedAmountsTakeNoSignOrSpace) {
    EXPECT_EQ(UtilHub::TryParseInt("1,200.0"), 1200);
    // A fraction passes only when it is zero, as in 1,200.0, and 3000000000 is refused because it
    // exceeds the largest int, 2147483647.
    for (auto text : {"", "-1", " 1", "1.5", "1e3", "3000000000"})
        EXPECT_FALSE(UtilHub::TryParseInt(text)) << text;
    EXPECT_THROW(UtilHub::ParseFloat("1.2,5"), Error);
}

TEST_F(UtilitiesTest, QueriesAreReadUndecoded) {
    // Reading starts after the question mark, so the equals sign in the path makes no pair, and
    // stops at the hash. A key with an empty value is dropped.
    EXPECT_THAT(Algorithm::ParseQueryString("https://a.example/p=q?a=1&empty=&b.c=x%20y#d=2"),
                ElementsAre(Pair("a", "1"), Pair("b.c", "x%20y")));
    EXPECT_THROW(Algorithm::ParseQueryString("?a=1&a=2"), Error);
}

TEST_F(UtilitiesTest, CallsChainThroughValuesAndTuples) {
    using namespace Algorithm;
    // A callable that returns nothing hands on the values it changed: (2, 3) becomes (4, 3), which
    // the next call adds up to 7.
    const auto doubled = PassTo(std::pair(2, 3), [](int& a, int&) { a *= 2; });
    EXPECT_EQ(PassTo(doubled, std::plus<int>()), 7);
    EXPECT_FALSE(NullIf(7, [](int n) { return n > 5; }));

    std::vector<int> items{5, 5};
    // The filler receives the index of each new slot, so slots 2 and 3 get -2 and -3. The vector
    // itself grows, and index 6 then wraps to 6 % 4 = 2.
    EXPECT_THAT(FillToSize(items, 4, std::negate()), ElementsAre(5, 5, -2, -3));
    EXPECT_EQ(LoopingElementAt(items, 6), -2);
    EXPECT_THROW(SubArray(items, 3, 2), Error);
}

TEST_F(UtilitiesTest, ADictionaryAnnouncesOnlyChangesThatHappened) {
    using enum CollectionChangeAction;
    ObservableDictionary<int, int> dictionary;
    std::vector<CollectionChangeAction> heard;
    dictionary.CollectionChanged.Connect(
        WholeRun(), [&](const CollectionChangeArgs& change) { heard.push_back(change.action); });

    dictionary.Set(1, 10);
    // Setting an equal value is still announced as Replace, whereas the refused Add and the Remove
    // of a missing key stay silent. Clear announces Reset even though the dictionary is already
    // empty.
    dictionary.Set(1, 10);
    EXPECT_THROW(dictionary.Add(1, 20), Error);
    EXPECT_FALSE(dictionary.Remove(2));
    EXPECT_TRUE(dictionary.Remove(1));
    dictionary.Clear();
    EXPECT_THAT(heard, ElementsAre(Add, Replace, Remove, Reset));
}

TEST_F(UtilitiesTest, XmlSurvivesARoundTrip) {
    const XmlElement root =
        XmlElement::Parse("<?xml version='1.0'?>\n<a k='1 &lt; 2'>\n <b>x &amp; y</b><c/>\n</a>");
    EXPECT_EQ(root.children.at(0).text, "x & y");
    // Writing normalises: the declaration and the blanks between elements go, quotes become
    // double, and an empty element gets a closing tag.
    EXPECT_EQ(root.ToText(), R"(<a k="1 &lt; 2"><b>x &amp; y</b><c></c></a>)");
    for (auto text : {"", "plain", "<a>", "<a></b>", "<a/><b/>"})
        EXPECT_THROW(XmlElement::Parse(text), Error) << text;
}

}  // namespace
}  // namespace qm
