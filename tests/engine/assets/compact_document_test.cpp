/*
 * Holds the compact form of a document against the plain Json it came from, which the helpers call
 * kept and fresh. One helper walks the expanded copies, the other asks both forms the same
 * questions through Source, including wrong ones, and compares the answers or the error texts.
 * They are run over every document in the content library and over a made-up one full of extreme
 * values. The last test covers the TextPool in which the compact form keeps its texts.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/compact_document.h"
#include "engine/assets/content_library.h"
#include "support/engine_test.h"

namespace qm {
namespace {

using testing::HasSubstr;

// The same kinds all the way down (a whole number stays signed or unsigned), and objects in the same order.
void ExpectSameJson(const Json& kept, const Json& fresh, const std::string& place) {
    // Kinds are compared first because equality between Json numbers ignores them: 3 and 3.0 would
    // pass as equal.
    ASSERT_EQ(kept.type(), fresh.type()) << place;
    if (fresh.is_object()) {
        ASSERT_EQ(kept.size(), fresh.size()) << place;
        // Both objects are walked in step rather than looked up by key, so a changed order fails
        // as well.
        auto other = kept.begin();
        for (auto member = fresh.begin(); member != fresh.end(); ++member, ++other) {
            ASSERT_EQ(other.key(), member.key()) << place;
            // A failed ASSERT leaves only the call it stands in, so the siblings are still
            // compared, and the place tells which one differed.
            ExpectSameJson(*other, *member, place + "." + member.key());
        }
    } else if (fresh.is_array()) {
        ASSERT_EQ(kept.size(), fresh.size()) << place;
        for (size_t i = 0; i < fresh.size(); ++i) ExpectSameJson(kept[i], fresh[i], fmt::format("{}[{}]", place, i));
    } else {
        ASSERT_EQ(kept, fresh) << place;
    }
}

// Gives the message of a ContentError, or "nothing" if the read succeeds, so comparing two results
// checks both whether each form fails and how it words it. Exceptions of other types pass through.
std::string Complaint(const std::function<void()>& read) {
    try {
        read();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "nothing";
}

// What every reader can ask of a value, asked of both forms; with `wrongly`, also what they are told when they
// ask for the wrong kind.
void ExpectSameReading(const Source& kept, const Source& fresh, bool wrongly) {
    ASSERT_EQ(kept.IsNull(), fresh.IsNull());
    ASSERT_EQ(kept.IsBool(), fresh.IsBool());
    ASSERT_EQ(kept.IsNumber(), fresh.IsNumber());
    ASSERT_EQ(kept.IsText(), fresh.IsText());
    ASSERT_EQ(kept.IsList(), fresh.IsList());
    ASSERT_EQ(kept.IsObject(), fresh.IsObject());
    if (fresh.IsBool()) {
        ASSERT_EQ(kept.Bool(), fresh.Bool());
    }
    if (fresh.IsText()) {
        ASSERT_EQ(kept.Text(), fresh.Text());
    }
    if (fresh.IsNumber()) {
        ASSERT_EQ(kept.Number(), fresh.Number());
        if (wrongly) {
            // These run for valid numbers too; then both sides say "nothing".
            ASSERT_EQ(Complaint([&] { kept.Int64(); }), Complaint([&] { fresh.Int64(); }));
            ASSERT_EQ(Complaint([&] { kept.Int(); }), Complaint([&] { fresh.Int(); }));
        }
        // Int64 is called outright only where it must succeed: on whole numbers clear of the
        // 64-bit limit, about 9.22e18. Nearer to it the double is rounded and cannot tell whether
        // the value fits.
        if (fresh.Number() == std::floor(fresh.Number()) && std::abs(fresh.Number()) < 9e18) {
            ASSERT_EQ(kept.Int64(), fresh.Int64());
        }
    }
    if (fresh.IsList()) {
        ASSERT_EQ(kept.ListSize(), fresh.ListSize());
        for (size_t i = 0; i < fresh.ListSize(); ++i) ExpectSameReading(kept.Item(i), fresh.Item(i), wrongly);
        if (wrongly) {
            // The index one past the end, the nearest one that is wrong.
            ASSERT_EQ(Complaint([&] { kept.Item(fresh.ListSize()); }),
                      Complaint([&] { fresh.Item(fresh.ListSize()); }));
        }
    }
    if (fresh.IsObject()) {
        std::vector<std::string> keptKeys, freshKeys;
        kept.ForEachMember([&](const std::string& key, const Source&) { keptKeys.push_back(key); });
        fresh.ForEachMember([&](const std::string& key, const Source& member) {
            freshKeys.push_back(key);
            ASSERT_TRUE(kept.Has(key)) << key;
            // The kept side is looked up by key while the fresh side is iterated, so lookup and
            // iteration are both exercised. The order of the keys is compared after the walk.
            ExpectSameReading(kept.Member(key), member, wrongly);
        });
        ASSERT_EQ(keptKeys, freshKeys);
        ASSERT_FALSE(kept.Has("no such member"));
    } else {
        // Asking a value that is no object for a member is allowed and answers false.
        ASSERT_FALSE(kept.Has("name"));
    }
    // The questions below are put to values of every kind. Where the kind happens to be right,
    // both answers are "nothing".
    if (!wrongly) return;
    ASSERT_EQ(Complaint([&] { kept.Member("no such member"); }), Complaint([&] { fresh.Member("no such member"); }));
    ASSERT_EQ(Complaint([&] { kept.ForEachMember([](const std::string&, const Source&) {}); }),
              Complaint([&] { fresh.ForEachMember([](const std::string&, const Source&) {}); }));
    ASSERT_EQ(Complaint([&] { kept.Text(); }), Complaint([&] { fresh.Text(); }));
    ASSERT_EQ(Complaint([&] { kept.ListSize(); }), Complaint([&] { fresh.ListSize(); }));
}

using CompactDocumentTest = EngineTest;

TEST_F(CompactDocumentTest, EveryShippedDocumentReadsAsItsExpandedJson) {
    ContentLibrary& library = ContentLibrary::Get();
    const std::vector<std::string> paths = library.PathsUnder("");
    // Guards against a library that was not found: with no paths the loop would pass without
    // checking anything.
    ASSERT_GT(paths.size(), 500u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const ContentLibrary::Document& kept = library.Require(path);
        const Json fresh = library.Expanded(path);
        ExpectSameJson(kept.Copy(), fresh, path);
        // The origin is passed on so that both sources name the same document. Wrong questions are
        // left to the smaller test below.
        ExpectSameReading(kept.Read(), Source(fresh, {.origin = kept.origin}), false);
        ASSERT_EQ(DumpJson(kept.Read().json()), DumpJson(fresh));
    }
}

TEST_F(CompactDocumentTest, KeepsEveryKindOfValueExactly) {
    // The whole numbers run from the least signed to the greatest unsigned 64-bit value, where
    // storage as a double would lose digits. 3.0 must remain a fraction. "whole" and "texts" come
    // back deeper down as keys of values of other kinds.
    const Json json = ParseContent(R"({
        "whole": [0, -1, 7, -9223372036854775808, 9223372036854775807, 18446744073709551615],
        "fractions": [0.1, -0.0, 1e300, -2.5e-300, 3.0],
        "texts": ["", "short", "a text well past the length that a string keeps in itself", "ünï 字"],
        "flags": [true, false, null],
        "empty": {"list": [], "object": {}},
        "nested": {"whole": {"whole": [[1], {"texts": "again"}]}}
    })", "kinds");
    const auto pool = std::make_shared<TextPool>();
    const CompactDocument document(json, pool);
    ExpectSameJson(document.Copy(), json, "kinds");
    ExpectSameReading(Source::Of(document, {.origin = "kinds"}), Source(json, {.origin = "kinds"}), true);

    // Texts and keys are held once for all documents that share the pool.
    const CompactDocument other(ParseContent(R"({"again": "short"})", "other"), pool);
    const Source one = Source::Of(document, {});
    const Source two = Source::Of(other, {});
    // Addresses are compared, not contents: "short" from two documents must be the very same
    // string in the pool.
    EXPECT_EQ(&two.Member("again").Text(), &one.Member("texts").Item(1).Text());

    // A part asked for as a Json is made once and kept with the document.
    const Source nested = one.Member("nested");
    const Json& made = nested.json();
    // The same address twice means that the second call built nothing new.
    EXPECT_EQ(&nested.json(), &made);
    EXPECT_EQ(made, json["nested"]);
    // The error text has to spell the whole path, index included, though the value was reached
    // step by step through five sources.
    EXPECT_THAT(Complaint([&] {
                    Source::Of(document, {.origin = "kinds"})
                        .Member("nested").Member("whole").Member("whole").Item(1).Member("texts").Int();
                }),
                HasSubstr("kinds: nested.whole.whole[1].texts: expected a number"));
}

// Every text up to past two words long, and each with one byte changed at each place (a zero byte too), is held
// apart from the others and found again: short texts are told by their bytes alone, read in overlapping parts.
TEST(TextPoolTest, TellsTextsApartByEveryByteAndTheirLength) {
    TextPool pool;
    std::vector<std::string> texts;
    // Each length gives the plain text and two changed ones per place, 1 + 2 * length, which comes
    // to 441 texts over lengths 0 to 20.
    for (size_t length = 0; length <= 20; ++length) {
        std::string text(length, 'a');
        texts.push_back(text);
        for (size_t at = 0; at < length; ++at) {
            for (const char other : {'b', '\0'}) {
                std::string changed = text;
                changed[at] = other;
                texts.push_back(changed);
            }
        }
    }
    std::vector<uint32_t> ids;
    // All texts go in before any is checked, so ids handed out early must still hold after the
    // pool has grown.
    for (const std::string& text : texts) ids.push_back(pool.Intern(text));
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(testing::PrintToString(texts[i]));
        EXPECT_EQ(pool.At(ids[i]), texts[i]);
        // Adding a held text again returns the id it has, and Find agrees without adding.
        EXPECT_EQ(pool.Intern(texts[i]), ids[i]);
        EXPECT_EQ(pool.Find(texts[i]), ids[i]);
    }
    // As many ids as texts: no two were taken for the same.
    EXPECT_EQ(std::set<uint32_t>(ids.begin(), ids.end()).size(), texts.size());
    EXPECT_EQ(pool.Find("not held"), TextPool::kAbsent);
}

}  // namespace
}  // namespace qm
