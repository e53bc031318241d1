// Every reader of data from outside the game takes mutated, deeply nested and huge inputs without a crash, a
// caught error or a hang. Each reader gets QUILLMERE_FUZZ_RUNS inputs (a few hundred by default), always from
// the same seed, so that a failure names the input that shows it; tools/robustness/fuzz runs the long form.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/util/cache_file.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "engine/text/markup.h"
#include "live/events/special_event_data.h"
#include "platform/backend/built_in_backend.h"
#include "platform/data_files.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/remote_config_service.h"
#include "platform/settings.h"
#include "services/ads_analytics/ads/ads_config_data.h"
#include "services/backend/account_binding.h"
#include "services/backend/game_profile_manager.h"
#include "services/backend/game_services.h"
#include "services/backend/vexmoor_player_prefs.h"
#include "shell/startup/gameplay_bundle.h"
#include "support/platform_test.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Used when the environment does not set a number of runs.
constexpr int kDefaultRuns = 300;
// Far beyond any honest input even under the sanitizers, and far below a hang.
constexpr double kSlowestSeconds = 10;
// 20 MiB, or 20,971,520 bytes. It is the least filler that Huge() inserts and the point at which
// Deep() stops adding tokens.
constexpr size_t kHugeBytes = 20 << 20;

// atoi gives 0 for text that is no number, and the lower bound of 1 turns that, like a negative
// number, into a single run. A mistyped setting thus still tests something.
int Runs() {
    const char* runs = std::getenv("QUILLMERE_FUZZ_RUNS");
    return runs != nullptr ? std::max(1, std::atoi(runs)) : kDefaultRuns;
}

// Bends seed inputs: flips, cuts, splices and repeats bytes, drops in tokens that readers treat specially, and
// now and then builds an input of huge size or depth from a token.
class Mutator {
public:
    // Both lists need at least one entry, since Pick() indexes them without a check. The same
    // lists and seed give the same sequence of inputs.
    Mutator(std::vector<std::string> seeds, std::vector<std::string> tokens, uint64_t seed)
        : seeds(std::move(seeds)), tokens(std::move(tokens)), random(seed) {}

    // The roll is 0 to 99: 0 and 1 build a deep input, 2 a huge one, and the other 97 edit a seed.
    // In 300 runs that comes to about six deep and three huge inputs.
    std::string Next() {
        const int roll = random.Int(0, 100);
        if (roll < 2) return Deep();
        if (roll < 3) return Huge();
        std::string input = Pick(seeds);
        // One to five edits, each working on the result of the one before. The copy in `input` is
        // bent, and the seed stays as it was.
        for (int edits = random.Int(1, 6); edits > 0; --edits) Edit(input);
        return input;
    }

private:
    const std::string& Pick(const std::vector<std::string>& from) { return from[random.Int(0, Count(from))]; }
    // The upper bound of Int is exclusive, so the + 1 makes the place behind the last byte
    // possible. insert and substr accept that place; code that indexes with it has to check first.
    // An empty input gives 0.
    size_t Place(const std::string& input) { return random.Int(0, static_cast<int>(input.size()) + 1); }

    void Edit(std::string& input) {
        const size_t at = Place(input);
        // Draws 1 to 15 bytes, cut to what is left. In a 10-byte input at place 8, a draw of 12
        // becomes 2, and at the very end the length is 0.
        const size_t length = std::min<size_t>(random.Int(1, 16), input.size() - at);
        switch (random.Int(0, 8)) {
            case 0:
                // Flips one of the eight bits. At the end of the input there is no byte to flip,
                // and the edit does nothing.
                if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << random.Int(0, 8)));
                break;
            case 1: input.insert(at, 1, static_cast<char>(random.Int(0, 256))); break;
            case 2: input.erase(at, length); break;
            case 3: input.insert(at, Pick(tokens)); break;
            // Cuts off everything from the place on, which leaves an empty input when the place is
            // 0.
            case 4: input.resize(at); break;
            // substr makes a copy before insert changes the string, so the doubled piece is the
            // old one.
            case 5: input.insert(at, input.substr(at, length)); break;
            case 6: {
                // The other seed may be the same one again. substr shortens the 1 to 199 bytes to
                // what that seed still has.
                const std::string& other = Pick(seeds);
                const size_t from = Place(other);
                input.insert(at, other.substr(from, random.Int(1, 200)));
                break;
            }
            default:
                // The literal holds sixteen characters, and the bound of the draw has to follow if
                // one is added or removed. The `\\0` in it is a backslash and a zero, not a null
                // byte.
                if (at < input.size()) input[at] = "\"{}[]<>:,=#\\0-e9"[random.Int(0, 16)];
                break;
        }
    }

    // A token nested some hundreds of thousands deep, inside a seed.
    std::string Deep() {
        // The nested token is only repeated, not closed, so an opening bracket gives a reader up
        // to 199,999 levels without an end. A token such as `[[` opens two levels each time.
        const std::string& token = Pick(tokens);
        std::string input = Pick(seeds);
        std::string nested;
        const int depth = random.Int(1000, 200000);
        nested.reserve(token.size() * depth);
        // The size limit matters only for tokens of 105 bytes or more, as 199,999 times 104 is
        // still below kHugeBytes. It keeps a long token from filling the memory.
        for (int i = 0; i < depth && nested.size() < kHugeBytes; ++i) nested += token;
        input.insert(Place(input), nested);
        return input;
    }

    // A seed with one part of it repeated to tens of megabytes.
    std::string Huge() {
        std::string input = Pick(seeds);
        const size_t at = Place(input);
        // One to 63 bytes, and none if the place is the end of the seed. It is a copy, so the
        // insert below cannot change it.
        const std::string part = input.substr(at, random.Int(1, 64));
        std::string filler;
        while (!part.empty() && filler.size() < kHugeBytes) filler += part;
        // An empty part can never fill anything, which is why the loop skips it. A run of nines
        // goes in instead and makes one enormous number.
        input.insert(at, filler.empty() ? std::string(kHugeBytes, '9') : filler);
        return input;
    }

    std::vector<std::string> seeds;
    std::vector<std::string> tokens;
    // Each mutator has its own source, so adding draws to one test does not shift the inputs of
    // another.
    RandomSource random;
};

// Two of the numbers lie one step outside the range of a 32-bit int, and 1e309 is too large for a
// double. The others include half a surrogate pair and broken UTF-8, while `{"a":` and `[[` let
// Deep() nest objects and arrays.
const std::vector<std::string> kJsonTokens = {
    "{", "[", "}", "]", "\"", "null", "true", "-1", "0", "2147483648", "-2147483649", "1e309", "-0.0", "NaN",
    "1.5", "\"\\u0000\"", "\"\\ud800\"", "{\"a\":", "[[", ",", ":", "\xff", "\xc3", "\"\xe2\x82\"", "{}", "[]"};

// Binary mode keeps each byte as it is, which the PNG seed needs. A file that cannot be opened
// gives an empty string and no error.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class OutsideDataFuzz : public PlatformTest {
protected:
    // Feeds the reader inputs, fails at the first one that the engine has to catch, and answers the slowest time.
    void Fuzz(const std::string& reader, Mutator mutator, FunctionRef<void(const std::string&)> read) {
        double slowest = 0;
        for (int run = 0, runs = Runs(); run < runs; ++run) {
            const std::string input = mutator.Next();
            // The clock starts after the input is built, so the time is the reader's alone.
            const auto began = std::chrono::steady_clock::now();
            const bool fine = Guard(reader, [&] { read(input); });
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            slowest = std::max(slowest, seconds);
            // Guard answers for what escapes the reader, and the error count for what was caught
            // further in. Either one fails the run, as does a slow read.
            if (!fine || Errors::Count() > 0 || seconds > kSlowestSeconds) {
                // Only the first 200 bytes are printed, because a huge input would put more than
                // 20 MiB into the log.
                ADD_FAILURE() << reader << " input " << run << " (" << input.size() << " bytes, " << seconds
                              << " s) begins " << testing::PrintToString(input.substr(0, 200));
                Errors::Take();
                return;
            }
        }
        RecordProperty(reader + " slowest seconds", std::to_string(slowest));
    }
};

// The backend's own answers, bent on their way back, for every request that the services make.
class BendingBackend : public HttpTransport {
public:
    explicit BendingBackend(uint64_t seed) : random(seed) {}

    void Start(const HttpRequest& request, Completion complete) override {
        // `complete` is captured by value, since the answer may arrive after Start has returned.
        // The capture of `this` means that the transport has to outlive its requests.
        backend.Start(request, [this, complete](HttpResponse response) {
            if (bending && response.ok()) {
                // The body is the only seed, so splices come from the same answer. The new mutator
                // takes its seed from `random`, which makes the whole series depend on the
                // constructor's seed alone.
                response.body = Mutator({response.body}, kJsonTokens, random.Next()).Next();
                // One bent answer in ten also gets a failing status and keeps its body, so readers
                // meet a body along with an error.
                if (random.Int(0, 10) == 0) response.status = std::array{0, 404, 500}[random.Int(0, 3)];
            }
            complete(std::move(response));
        });
    }

    // Off while the test sets up, so that login and saving get true answers, and switched on
    // before the fuzzing starts.
    bool bending = false;

private:
    BuiltInBackend backend;
    RandomSource random;
};

TEST_F(OutsideDataFuzz, ServerRepliesAndTheCloudCopy) {
    UseDataFolder();
    const auto backend = std::make_shared<BendingBackend>(1);
    // Routed before the services start, so that their first requests already pass through this
    // transport.
    Http::Route(BuiltInBackend::kAddress, backend);
    Device::OverrideReachability(true);
    GameServices& services = *GameServices::Instance();
    services.Initialize();
    RunFrames(4);
    ASSERT_TRUE(services.IsInitialized());
    VexmoorPlayerPrefs::PlayerName.Set("Quill");
    GameProfileManagerSO::ApplyProfile(GameProfileManagerSO::CollectData());
    // The backend keeps a copy only from a player who has logged in.
    FacebookHelper::Instance().Login({}, {});
    RunFrames(4);
    bool saved = false;
    services.SaveGameData(1, ToJsonText(GameProfileManagerSO::CollectData()),
                          {WholeRun(), [&](bool ok) { saved = ok; }});
    RunFrames(4);
    // Without a saved copy the load requests below would have no real document to bend.
    ASSERT_TRUE(saved);

    backend->bending = true;
    // Most of the callbacks are empty, since only the handling of the bent answer is under test.
    const std::function<void()> requests[] = {
        [&] { services.LoadGameData({}, {}); },
        [&] { GameProfileManagerSO::Instance().LoadAndApplyData({WholeRun(), [] {}}); },
        [&] { services.FetchLeaderboard({.leaderboardId = 1, .view = LeaderboardView::Country}, {}); },
        [&] { services.GetPeriodicallyLeaderboadInfo(1, {}); },
        [&] { services.ClaimReferralReward(1, {}); },
        [] { GameServicesI::Instance()->RedeemGiftcode("WINGS", {}, {}); },
        [&] { services.RenamePlayer("Quill", {}); },
    };
    RandomSource pick(2);
    // Each request is one bent answer; the input named on failure is the request's number.
    Fuzz("server replies", Mutator({"0"}, {"0"}, 3), [&](const std::string&) {
        // The mutator's text is not used, as the bending happens in the backend. The frames run
        // inside the read, so that errors in taking in the answer count against this request.
        requests[pick.Int(0, std::size(requests))]();
        RunFrames(2);
    });
}

TEST_F(OutsideDataFuzz, CloudCopiesThatParse) {
    // A real profile as the game writes it, so light edits often still parse and get as far as
    // ApplyProfile.
    std::string copy = ToJsonText(GameProfileManagerSO::CollectData());
    Fuzz("cloud copy",
         Mutator({copy, R"({"intFields": {"player_gold": 5}, "stringFields": {"plane_equip_0": "0|1|"}})"},
                 kJsonTokens, 4),
         [](const std::string& text) {
             // Text that does not parse is a good outcome and ends here. Only documents that
             // survive the parser are applied.
             if (const auto document = FromJsonText<CloudDocument>(text))
                 GameProfileManagerSO::ApplyProfile(*document);
         });
}

TEST_F(OutsideDataFuzz, GameplayBundles) {
    // One seed refers to the stage by path and changes a value, and the other carries the whole
    // stage file, so both forms of content are bent.
    const std::string stage = ReadFile(Engine::ContentDir() / "stages/LevelData/Campaign/Campaign1.json");
    const std::vector<std::string> seeds = {
        R"({"assets": [{"name": "Campaign1", "content": {"base": "LevelData/Campaign/Campaign1", "starRequired": 3}}]})",
        R"({"assets": [{"name": "Campaign1", "content": )" + stage + "}]}",
    };
    Fuzz("bundle", Mutator(seeds, kJsonTokens, 5), [](const std::string& text) { GameplayBundle::Parse(text); });
}

// Without a data folder the files are kept in memory, which spares the disk a hundred thousand writes.
TEST_F(OutsideDataFuzz, CacheFiles) {
    const CacheFile cache("fuzz", 173);
    cache.Write(R"({"conditions": [{"id": 1, "name": "Zoë ✈ 飛"}]})");
    // Written by the cache itself and read back raw, which gives a seed in the true file format.
    const std::string written = *DataFiles::Read("fuzz.axc");
    // The null byte is built with a count, because a literal "\0" would become an empty string.
    const std::vector<std::string> tokens = {"\x80", "\xff\xff\xff\xff\x0f", "\x7f", std::string(1, '\0'),
                                             "\xed\xa0\x80", "\xf4\x90\x80\x80"};
    Fuzz("cache file", Mutator({written, std::string("\x05hello")}, tokens, 6), [&](const std::string& bytes) {
        // Goes around CacheFile::Write, so that cache.Read() meets the bent bytes as they are.
        DataFiles::Write("fuzz.axc", bytes);
        cache.Read();
    });
}

// Remote values are a document of texts, many of them documents in turn.
TEST_F(OutsideDataFuzz, RemoteValues) {
    struct Server : HttpTransport {
        // Answers inside Start itself with whatever `body` holds then, so the body has to be set
        // before the fetch.
        void Start(const HttpRequest&, Completion complete) override { complete({.status = 200, .body = body}); }
        std::string body;
    };
    const auto server = std::make_shared<Server>();
    Http::Route("https://config.test", server);
    Settings::Override(R"({"remoteConfigUrl": "https://config.test/config"})");
    const std::vector<std::string> seeds = {
        ReadFile(Engine::ContentDir() / "remote_config.json"),
        R"({"ads_config": "{\"type\":0,\"data\":{\"AdsFrom\":0,\"AdsSet\":{\"0\":{\"adsIntersConfig\":{\"a\":3},)"
        R"(\"firstDelay\":15,\"rewardDelay\":0,\"rewardInterDelay\":10,\"firstDelayType\":2}}}}",)"
        R"( "event": {"id": 3, "type": "Xmas", "name": "Frost", "startAt": "2026-12-15 00:00:00 +01:00",)"
        R"( "endAt": "2026-12-31 00:00:00 +01:00", "endRewardAt": "2027-01-02 00:00:00 -11:30"}})",
    };
    Fuzz("remote values", Mutator(seeds, kJsonTokens, 7), [&](const std::string& document) {
        server->body = document;
        // A new service for each document, so that values from an earlier one cannot answer for
        // it.
        RemoteConfigService service;
        service.FetchAndActivate({});
        RunFrames(2);
        // Both texts go through both parsers, whichever key they stand under, so the ad rules are
        // also read as an event and the event as ad rules.
        for (const char* key : {"ads_config", "event"}) {
            if (const std::string* value = service.Find(key)) {
                AdsConfigData::Parse(*value);
                if (const auto event = FromJsonText<EventDefinition>(*value)) event->Window();
            }
        }
    });
}

TEST_F(OutsideDataFuzz, Pictures) {
    TemporaryFolder folder;
    Bitmap picture(12, 9);
    // Gives each of the 108 pixels its own opaque colour. Pixel 1 is 0xff010305 and pixel 107 is
    // 0xff6c4317; the product never reaches the top byte, so alpha stays 0xff.
    for (int i = 0; i < Count(picture.pixels); ++i) picture.pixels[i] = 0xff000000u | (i * 0x10305u);
    picture.SavePng(folder.path / "a.png");
    // Reading the saved picture back gives a valid PNG to bend.
    const std::string png = ReadFile(folder.path / "a.png");
    const std::vector<std::string> tokens = {"\xff\xd8\xff\xe0", "IHDR", "IDAT", "IEND", "\xff\xff\xff\xff",
                                             std::string(4, '\0'), "\xff\xc0\x00\x11\x08\xff\xff\xff\xff"};
    Fuzz("picture", Mutator({png, "\xff\xd8\xff\xe0\x00\x10JFIF"}, tokens, 8),
         [](const std::string& bytes) { Bitmap::Decode(bytes, 1024); });
}

TEST_F(OutsideDataFuzz, TextMarkup) {
    const std::vector<std::string> seeds = {
        "<color=yellow>Drag anywhere</color> to steer.", "<b><i>Frost</i></b> <size=40>Fest</size>",
        "<color=#ff0000aa>Zoë ✈ 飛</color> {0:N0}", "plain text"};
    const std::vector<std::string> tokens = {"<b>", "</b>", "<i>", "<color=", "<color=#", "</color>", "<size=",
                                             "<size=1e30>", "<size=-5>", "</size>", ">", "<", "\xff", "\xe2\x82"};
    Fuzz("markup", Mutator(seeds, tokens, 9), [](const std::string& text) {
        const MarkedText marked = ParseMarkup(text);
        // Spans count in the text that the parser returns, not in the tagged input. They have to
        // be in order and inside that text, since code that cuts it by them would otherwise read
        // past its end.
        for (const TextSpan& span : marked.spans) {
            ASSERT_LE(0, span.begin);
            ASSERT_LE(span.begin, span.end);
            ASSERT_LE(span.end, static_cast<int>(marked.text.size()));
        }
        StripMarkup(text);
    });
}

}  // namespace
}  // namespace qm
