/*
 * Holds the JSON layer to its rules on repeated keys, nesting, comments, overrides and member
 * order. TryParseJson answers with an empty optional on bad text, while ParseContent throws a
 * ContentError that names the file and the fault. The ordered map is tested beside them, since it
 * must keep the same order and the same last value when it is read from text. Long inputs come
 * from WideObject, whose text also serves as the expected output.
 */
#include "engine/base/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/fields.h"
#include "engine/base/error.h"
#include "engine/base/ordered_map.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// {"k0":0,"k1":1,...}, wide enough that its keys are found through an index.
std::string WideObject(int members, std::string_view extra = "") {
    std::string text = "{";
    for (int i = 0; i < members; ++i) text += fmt::format("\"k{}\":{},", i, i);
    text += extra;
    // Takes off the comma of the last member when nothing follows it: two members give
    // {"k0":0,"k1":1}.
    if (text.back() == ',') text.pop_back();
    return text + "}";
}

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// A key written twice keeps its first place and takes its last value, in a narrow object and a wide one
// alike, and at every depth; content refuses it.
TEST(JsonTest, AKeyWrittenTwiceKeepsItsPlaceAndTakesTheLastValue) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":{"x":1},"b":2,"a":[5]})", R"({"a":[5],"b":2})"},
        {R"([{"a":1,"a":{"b":1,"b":2}},{"a":2}])", R"([{"a":{"b":2}},{"a":2}])"},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<Json> parsed = TryParseJson(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(DumpJson(*parsed), expected) << text;
        // The same text that parses above is refused here, with the file and the key in the
        // message.
        EXPECT_THAT(
            [&] { ParseContent(text, "shop.json"); },
            ThrowsMessage<ContentError>(AllOf(HasSubstr("shop.json"), HasSubstr("\"a\" is written twice"))));
    }

    // The extra members follow k0 to k999. Two of them repeat a key and only k1000 is new, hence
    // 1001 members, with k3 still fourth.
    const std::optional<Json> wide = TryParseJson(WideObject(1000, R"("k3":"again","k999":null,"k1000":1)"));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->size(), 1001);
    EXPECT_EQ(wide->begin().key(), "k0");
    EXPECT_EQ((*wide)["k3"], "again");
    EXPECT_EQ(std::next(wide->begin(), 3).key(), "k3");
    EXPECT_TRUE((*wide)["k999"].is_null());
    EXPECT_EQ((*wide)["k998"], 998);
    EXPECT_EQ((std::prev(wide->end())).key(), "k1000");
    EXPECT_THAT([&] { ParseContent(WideObject(1000, R"("k700":0)"), "wide.json"); },
                ThrowsMessage<ContentError>(HasSubstr("\"k700\" is written twice")));
}

TEST(JsonTest, RefusesWhatIsNestedTooDeeplyOrIsNoJson) {
    // At most 64 arrays may stand around a value. The innermost array of Nested(65) is itself a
    // value with 64 around it and passes, while a 1 inside 65 arrays is one too deep.
    EXPECT_TRUE(TryParseJson(Nested(65)));
    EXPECT_FALSE(TryParseJson(Nested(66)));
    EXPECT_TRUE(TryParseJson(std::string(64, '[') + "1" + std::string(64, ']')));
    EXPECT_FALSE(TryParseJson(std::string(65, '[') + "1" + std::string(65, ']')));
    EXPECT_FALSE(TryParseJson(std::string(40, '[') + std::string(40, '{')));
    EXPECT_FALSE(TryParseJson(R"({"a":1} {"b":2})"));
    EXPECT_FALSE(TryParseJson(R"({"a":1,})"));
    EXPECT_FALSE(TryParseJson("// a comment\n{}"));
    EXPECT_FALSE(TryParseJson(""));
    EXPECT_THAT([&] { ParseContent(Nested(66), "deep.json"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("deep.json"), HasSubstr("nested too deeply"))));
    // Columns count from 1, so the brace that stands where a value should be is the seventh
    // character.
    EXPECT_THAT([&] { ParseContent("{\"a\": }", "broken.json"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("broken.json"), HasSubstr("line 1, column 7"))));
    // Comments are allowed in content only; TryParseJson refused one above.
    EXPECT_EQ(DumpJson(ParseContent("// kept\n{\"a\": /* one */ 1}", "notes.json")), R"({"a":1})");
}

TEST(JsonTest, LaysOverridesOverAnObjectInItsOrder) {
    Json target = TryParseJson(R"({"a":1,"b":{"x":1},"c":3})").value();
    // An override replaces the value in its place, even an object by a number. A null is stored
    // like any other value and does not remove the key, and a new key goes to the end.
    LayOver(target, TryParseJson(R"({"b":2,"d":4,"a":null})").value());
    EXPECT_EQ(DumpJson(target), R"({"a":null,"b":2,"c":3,"d":4})");

    Json wide = TryParseJson(WideObject(500)).value();
    // The first 500 keys are found again and the other 500 are appended, so the result reads as if
    // written in one go.
    LayOver(wide, TryParseJson(WideObject(1000)).value());
    EXPECT_EQ(DumpJson(wide), WideObject(1000));

    Json list = Json::array();
    // A target that is no object has no members to lay over, so it is replaced whole.
    LayOver(list, target);
    EXPECT_EQ(list, target);
}

// A map that grows wide is indexed: it must find, replace, erase and copy as a narrow one does, in its order.
TEST(OrderedMapTest, AWideMapFindsAndKeepsItsOrderAsANarrowOne) {
    OrderedMap<std::string, int> map;
    for (int i = 0; i < 100; ++i) map[fmt::format("k{}", i)] = i;
    map["k5"] = -5;
    EXPECT_EQ(map.size(), 100);
    EXPECT_EQ(*map.Find(std::string_view("k5")), -5);
    EXPECT_EQ(map.at("k99"), 99);
    EXPECT_EQ(map.Find("k100"), nullptr);
    // Erasing the first entry moves up all that follow, so the lookup of k1 below fails if the
    // index still holds old places.
    EXPECT_TRUE(map.erase("k0"));
    EXPECT_FALSE(map.contains("k0"));
    EXPECT_EQ(map.at("k1"), 1);
    const OrderedMap<std::string, int> copy = map;
    // The copy must not lean on the original's entries or index, and the emptied map must take new
    // keys as a fresh one does.
    map.clear();
    EXPECT_EQ(copy.at("k50"), 50);
    EXPECT_EQ(copy.begin()->first, "k1");
    map["again"] = 1;
    EXPECT_EQ(map.size(), 1);
    EXPECT_EQ(map.at("again"), 1);

    OrderedMap<int, int> numbers;
    // Keys go in from 100 down to 1, so a map that sorted them would begin with 1.
    for (int i = 0; i < 100; ++i) numbers[100 - i] = i;
    EXPECT_EQ(numbers.at(1), 99);
    EXPECT_EQ(numbers.begin()->first, 100);
}

// A wide map goes to text and back, and a stored map whose text names a key twice keeps its last value.
TEST(OrderedMapTest, AWideMapGoesToTextAndBack) {
    OrderedMap<std::string, int> map;
    for (int i = 0; i < 1000; ++i) map[fmt::format("k{}", i)] = i;
    const std::string text = ToJsonText(map);
    EXPECT_EQ(text, WideObject(1000));
    EXPECT_EQ(FromJsonText<decltype(map)>(text), map);

    // Number keys are written as strings in JSON. The 3 keeps its first place and takes the later
    // 5.
    const auto numbered = FromJsonText<OrderedMap<int, int>>(R"({"3":1,"4":2,"3":5})");
    ASSERT_TRUE(numbered);
    EXPECT_EQ(numbered->at(3), 5);
    EXPECT_EQ(numbered->begin()->first, 3);
}

}  // namespace
}  // namespace qm
