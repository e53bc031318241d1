/*
 * Checks how terms become text: the choice of language, the fallback to English, parameters,
 * capitals and labels that follow the language. Most tests run an engine on a temporary content
 * folder with a few English terms and one Arabic one. One test instead reads the text folders of
 * the engine's default content.
 */
#include "engine/text/localization.h"

#include <fstream>

#include "engine/base/strings.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Runs on a content folder of its own.
class LocalizationTest : public EngineTest {
protected:
    // The base class has already set up an engine, which is shut down before one with the new
    // folder takes its place. The files can be written afterwards, even by a test itself, because
    // terms are not read until they are looked up.
    LocalizationTest() {
        EngineOptions options = TestEngineOptions();
        options.contentDir = folder;
        engine->Shutdown();
        engine.emplace(options);
        Write("en/a.json", R"({"hello": "Hello", "bonus": "+{0:P0} for {1}", "stars": "{STAR} stars"})");
        Write("ar/a.json", R"({"hello": "مرحبا"})");
    }
    ~LocalizationTest() override { fs::remove_all(folder); }

    void Write(const fs::path& file, std::string_view text) const {
        fs::create_directories((folder / "text" / file).parent_path());
        std::ofstream(folder / "text" / file) << text;
    }

    // The process id keeps test processes that run side by side out of each other's files.
    const fs::path folder = fs::temp_directory_path() / fmt::format("quillmere-text-{}", getpid());
};

TEST_F(LocalizationTest, FallsBackToEnglishAndFillsParameters) {
    int changes = 0;
    Localization::LanguageChanged().Connect(WholeRun(), [&] { ++changes; });
    Localization::SetLanguage("ar_EG.UTF-8");
    // Both names lead to Arabic, so the second call changes nothing and the signal fires once.
    Localization::SetLanguage("Arabic");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Localization::IsRightToLeft());

    EXPECT_EQ(Localize("hello"), "مرحبا");
    EXPECT_EQ(LocalizeIn("English", "hello"), "Hello");
    EXPECT_EQ(Localize("bonus", 0.2f, "you"), "+20% for you");
    EXPECT_EQ(Localize("stars", {{"STAR", 3}}), "3 stars");

    Localization::SetLanguage("sv_SE");
    EXPECT_EQ(Localize("hello"), "Hello");
}

TEST_F(LocalizationTest, AMissingTermIsCounted) {
    EXPECT_FALSE(TryLocalize("goodbye"));
    // Trying a term reports nothing; Localize reports an error and returns the term itself.
    EXPECT_EQ(Errors::Count(), 0);
    EXPECT_EQ(Localize("goodbye"), "goodbye");
    ExpectError("goodbye");
}

TEST_F(LocalizationTest, ATermInTwoFilesIsRefused) {
    Write("en/b.json", R"({"hello": "Hi"})");
    // The lookup is for a different term than the doubled one: the clash refuses the language's
    // text as a whole.
    EXPECT_THAT([] { Localize("stars"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("b.json: hello")));
}

using ShippedTextTest = EngineTest;

TEST_F(LocalizationTest, TurkishCapitalsDotTheIOnScreenButCodesAndComparisonsStayTheSame) {
    Localization::SetLanguage("tr");
    EXPECT_EQ(ToUpper("geliştir ılık"), "GELİŞTİR ILIK");
    EXPECT_EQ(ToUpperInvariant("vip"), "VIP");
    EXPECT_EQ(Localization::FindLanguage("IT")->code, "it");
    Localization::SetLanguage("en");
    EXPECT_EQ(ToUpper("geliştir"), "GELIŞTIR");
}

TEST_F(ShippedTextTest, EveryLanguageLoadsAndTranslatesOnlyEnglishTerms) {
    for (const Language& language : Localization::Languages()) {
        for (const auto& [term, text] :
             Localization::ReadTerms(Engine::ContentDir() / "text" / language.code)) {
            EXPECT_TRUE(Localization::HasTerm(term)) << language.name << ": " << term;
        }
    }
}

TEST_F(LocalizationTest, ATermOnScreenFollowsTheLanguageUntilATextIsSet) {
    const Ref<Text> text =
        Spawn<Text>(R"({"Canvas": {}, "children": {"Label": {"Text": {"term": "hello"}}}})");
    const float englishWidth = text->rect().width();
    Localization::SetLanguage("ar");
    EXPECT_EQ(text->text(), "مرحبا");
    EXPECT_NE(text->rect().width(), englishWidth);
    // Setting a text cuts the label's tie to its term, so the next change of language leaves it
    // alone.
    text->SetText("7");
    Localization::SetLanguage("en");
    EXPECT_EQ(text->text(), "7");
}

}  // namespace
}  // namespace qm
