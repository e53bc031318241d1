/*
 * Checks the platform layer: the clock and its time zones, the settings file, links, locale names
 * and SHA-256 digests. Much of it is read when a run begins, so the tests change the environment,
 * the options or the file first and then start the run anew. The digest test needs no run and
 * compares fixed texts with their known digests.
 */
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

// In milliseconds, the unit of the clock's times.
constexpr double kHour = 3'600'000;

class ClockTest : public PlatformTest {
protected:
    // The zone is a variable of the whole process, so it is put back for the tests that follow, or
    // removed if there was none.
    ~ClockTest() override { usualZone ? setenv("TZ", usualZone->c_str(), 1) : unsetenv("TZ"); }

    // Taken as the fixture is built, before a test body changes the zone. It is a copy, since the
    // pointer from getenv may not outlive a later setenv.
    const std::optional<std::string> usualZone =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(ClockTest, SimulatedTimeIsLocalAndFollowsFramesAndJumpsButNotTheTimeScale) {
    // POSIX counts the offset westwards, as what is added to local time to get UTC, so -7 is a
    // zone seven hours ahead of it.
    setenv("TZ", "<+07>-7", 1);
    Restart();
    // This is 12:00 on 2 March 2026 as local time; UTC is seven hours less, at 05:00.
    EXPECT_EQ(Clock::LocalNow(), 1'772'452'800'000);
    EXPECT_EQ(Clock::UtcNow(), Clock::LocalNow() - 7 * kHour);

    // With the scale at 0 the frames still add their 2 seconds. From noon, 2 seconds and a jump of
    // 12 hours lead to 00:00:02 the next day.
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
    // The run began five hours behind UTC and the device is now seven ahead. Only the device's own
    // time follows, which makes 12 hours between the two. The tolerance of a minute allows for the
    // real clock moving on between the two reads.
    setenv("TZ", "<+07>-7", 1);
    EXPECT_NEAR(Clock::DeviceLocalNow() - Clock::LocalNow(), 12 * kHour, kHour / 60);
}

// Refused are an empty text, a date without its time, a day that the month lacks, an hour of 24
// and a character left over at the end.
TEST_F(ClockTest, ParsesOnlyWholeAndRealDates) {
    for (const char* text :
         {"", "2026-03-02", "2026-02-30 00:00:00", "2026-03-02 24:00:00", "2026-03-02 12:00:00x"}) {
        EXPECT_EQ(Clock::Parse(text), std::nullopt) << text;
    }
}

using SettingsTest = PlatformTest;

TEST_F(SettingsTest, TheDataFolderOverridesTheContentAndAWrongFileNamesItsField) {
    UseDataFolder();
    // The file is written between two runs, as it is read when one begins. The stream is a
    // temporary that closes at the end of its statement, so the whole text is on disk before the
    // run starts.
    const auto startWith = [&](std::string_view text) {
        EndRun();
        std::ofstream(options.dataDir / "settings.json") << text;
        BeginRun();
    };
    // Each text is paired with what the error must mention besides the file's path. The first
    // differs from a real name only in its capitals. In two of the addresses the loopback name is
    // just the beginning of a longer host or a user name before the "@"; the host itself is
    // elsewhere, so plain http is refused.
    const std::pair<std::string, const char*> wrong[] = {
        {R"({"backendURL": ""})", "backendURL"},
        {R"({"language": 3})", "language"},
        {R"({"backendUrl": "http://example.org"})", "backendUrl"},
        {R"({"backendUrl": "http://127.0.0.1.example.org"})", "backendUrl"},
        {R"({"backendUrl": "http://localhost@example.org"})", "backendUrl"},
        {R"({"remoteConfigUrl": "file:///etc/passwd"})", "remoteConfigUrl"},
        {R"({"language": )", "line 1"},
        {"[]", "object"},
        // A member inside a record is held to its kind too, and named with its place.
        {R"({"socialAccount": {"id": 5, "name": "Pilot"}})", "socialAccount.id"},
        {R"({"socialFriends": [{"id": "1", "name": "Ana"}, {"id": "2", "name": ["Bo"]}]})",
         "socialFriends[1].name"},
        {R"({"socialFriends": [{"id": "1"}]})", "socialFriends[0]: \"name\" is required"},
        {R"({"socialFriends": {"id": "1", "name": "Ana"}})", "socialFriends"},
        // A file far larger than any settings is refused before it is read.
        {R"({"shareTitle": ")" + std::string(3 << 20, 'x') + R"("})", "at most"},
    };
    for (const auto& [text, field] : wrong) {
        const std::string file = options.dataDir / "settings.json";
        EXPECT_THAT([&] { startWith(text); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(file), HasSubstr(field))));
    }
    // Plain http is accepted for the loopback addresses of both IP versions, and https for another
    // host.
    for (const char* url : {"https://example.org/api", "http://127.0.0.1:8080", "http://[::1]:8080"}) {
        startWith(fmt::format(R"({{"backendUrl": "{}"}})", url));
        EXPECT_EQ(Settings::GetString("backendUrl"), url);
        // The file does not set this one, so a value here shows that the file is laid over the
        // content's settings and does not replace them.
        EXPECT_NE(Settings::GetString("packageId"), "");
    }
}

using DeviceTest = PlatformTest;

TEST_F(DeviceTest, OpensOnlyWebAndMailLinks) {
    for (const char* url : {"https://example.org/a?b=c", "mailto:help@example.org"}) {
        EXPECT_TRUE(Device::OpenLink(url)) << url;
    }
    // Besides other schemes this refuses texts that a command line could take for an option or a
    // program, and an address with a space in it.
    for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "javascript:x", "https://a b"}) {
        EXPECT_FALSE(Device::OpenLink(url)) << url;
    }
}

TEST_F(DeviceTest, NamesTheLanguageOfALocale) {
    // What follows a "." or "@" is dropped, and the underscore becomes a hyphen. Of a list such as
    // "vi:en" the first entry counts. Chinese is told apart by its region, with Traditional for TW
    // and Simplified when none is given. An unknown language keeps its code and has only its name
    // replaced.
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

// The standard's examples, every length about the padding's edges (the length field fits at 55 bytes, not at
// 56), all 256 byte values, and texts shaped as the game hashes them, whose digests are stored in files and
// compared by servers.
TEST(Sha256Test, MatchesTheStandardsExamplesAndTheStoredDigests) {
    std::string everyByte;
    for (int value = 0; value < 256; ++value) everyByte += static_cast<char>(value);
    // 55 bytes, the end mark of one byte and the length of eight fill a block of 64 exactly. The
    // lengths 119 and 120 are the same edge one block later, as 119 is 64 + 55.
    const auto xs = [](std::size_t count) { return std::string(count, 'x'); };
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmno"
         "pqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {xs(55), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
        {xs(56), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
        {xs(57), "ae14a2563ccf969d99aca69ce6bb74981f734bbf9f655f73b8f06db68cab5217"},
        {xs(63), "75220b47218278e656f2013bb8f0c455a25eaf01e86c64924e9d48d89776d6f2"},
        {xs(64), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
        {xs(65), "9537c5fdf120482f7d58d25e9ed583f52c02b4e304ea814db1633ad565aed7e9"},
        {xs(119), "000b48d4edf0fa7bee3c6236ecd2785baa5db4eeb8bb54341b029e0d9fa5fb0c"},
        {xs(120), "13f05a0b594787f5ecd315edc96141bd3243203d1b7d4f0836f37308b276ba98"},
        {everyByte, "40aff2e9d2d8922e47afd4648e6967497158785fbd1da870e7110266bf944880"},
        // A cloud copy's check, a referral's check, and the built-in backend's digest of its first token.
        {"pepper7textgame.quillmere1pepper",
         "59faf99f8ad1977423cadc8fd67958371f15d4bede74ab0445197be95125d372"},
        {"pepper40pepper3dev", "14e393509edd6d6e2722aa6566dcd6ec77083e153b506b785a8be5703d1a1916"},
        {"local-session", "ba9616922efbae0759762ed8be7ed20a7a36694d6ad21c56801cf055bd8ed059"},
    };
    for (const auto& [text, digest] : cases) {
        // Only the first 40 bytes go into the message, as one of the texts is a million long.
        EXPECT_EQ(Sha256Hex(text), digest) << text.size() << " bytes: " << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace qm
