#include "platform/device.h"

#include <cstdlib>
#include <fstream>

#include "platform/settings.h"
#include "platform/sha256.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr double kHour = 3'600'000;

class ClockTest : public PlatformTest {
protected:
    ~ClockTest() override { usualZone ? setenv("TZ", usualZone->c_str(), 1) : unsetenv("TZ"); }

    const std::optional<std::string> usualZone =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(ClockTest, SimulatedTimeIsLocalAndFollowsFramesAndJumpsButNotTheTimeScale) {
    setenv("TZ", "<+07>-7", 1);
    Restart();
    EXPECT_EQ(Clock::LocalNow(), 1'772'452'800'000);
    EXPECT_EQ(Clock::UtcNow(), Clock::LocalNow() - 7 * kHour);

    Time::SetScale(0);
    RunFor(2);
    Clock::Advance(12 * 3600);
    EXPECT_EQ(Clock::LocalNow(), Clock::Parse("2026-03-03 00:00:02"));
}

TEST_F(ClockTest, ChangingTheDevicesZoneMovesOnlyTheDevicesOwnTime) {
    setenv("TZ", "<-05>5", 1);
    EndRun();
    options = {.simulatedClock = false};
    BeginRun();
    setenv("TZ", "<+07>-7", 1);
    EXPECT_NEAR(Clock::DeviceLocalNow() - Clock::LocalNow(), 12 * kHour, kHour / 60);
}

TEST_F(ClockTest, ParsesOnlyWholeAndRealDates) {
    for (const char* text :
         {"", "2026-03-02", "2026-02-30 00:00:00", "2026-03-02 24:00:00", "2026-03-02 12:00:00x"}) {
        EXPECT_EQ(Clock::Parse(text), std::nullopt) << text;
    }
}

using SettingsTest = PlatformTest;

TEST_F(SettingsTest, TheDataFolderOverridesTheContentAndAWrongFileNamesItsField) {
    UseDataFolder();
    const auto startWith = [&](std::string_view text) {
        EndRun();
        std::ofstream(options.dataDir / "settings.json") << text;
        BeginRun();
    };
    const std::pair<const char*, const char*> wrong[] = {
        {R"({"backendURL": ""})", "backendURL"},
        {R"({"language": 3})", "language"},
        {R"({"backendUrl": "http://example.org"})", "backendUrl"},
        {R"({"backendUrl": "http://127.0.0.1.example.org"})", "backendUrl"},
        {R"({"backendUrl": "http://localhost@example.org"})", "backendUrl"},
        {R"({"remoteConfigUrl": "file:///etc/passwd"})", "remoteConfigUrl"},
        {R"({"language": )", "line 1"},
        {"[]", "object"},
    };
    for (const auto& [text, field] : wrong) {
        const std::string file = options.dataDir / "settings.json";
        EXPECT_THAT([&] { startWith(text); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(file), HasSubstr(field))));
    }
    for (const char* url : {"https://example.org/api", "http://127.0.0.1:8080", "http://[::1]:8080"}) {
        startWith(fmt::format(R"({{"backendUrl": "{}"}})", url));
        EXPECT_EQ(Settings::GetString("backendUrl"), url);
        EXPECT_NE(Settings::GetString("packageId"), "");
    }
}

using DeviceTest = PlatformTest;

TEST_F(DeviceTest, OpensOnlyWebAndMailLinks) {
    for (const char* url : {"https://example.org/a?b=c", "mailto:help@example.org"}) {
        EXPECT_TRUE(Device::OpenLink(url)) << url;
    }
    for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "javascript:x", "https://a b"}) {
        EXPECT_FALSE(Device::OpenLink(url)) << url;
    }
}

TEST_F(DeviceTest, NamesTheLanguageOfALocale) {
    const std::array<const char*, 3> cases[] = {
        {"C.UTF-8", "en", "English"},      {"pt_BR.UTF-8", "pt-BR", "Portuguese"},
        {"de_DE@euro", "de-DE", "German"}, {"zh_TW", "zh-TW", "ChineseTraditional"},
        {"zh", "zh", "ChineseSimplified"}, {"vi:en", "vi", "Vietnamese"},
        {"xx_YY", "xx-YY", "Unknown"},
    };
    for (const auto& [locale, code, name] : cases) {
        EXPECT_EQ(SystemLanguage::FromLocale(locale).code, code);
        EXPECT_EQ(SystemLanguage::FromLocale(locale).name, name);
    }
}

TEST(Sha256Test, MatchesTheStandardsExample) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace qm
