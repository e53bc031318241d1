/*
 * Plays clips through an AudioSource and checks how long it counts as playing and how many voices
 * sound, once for each driver name at the end. The fixture replaces the base fixture's engine with
 * one made under the driver in question, then makes its source in that engine. Tests move time on
 * with RunFor and RunFrames and read the source or the run's Voices.
 */
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/audio/voices.h"
#include "support/engine_test.h"

namespace qm {
namespace {

// Takes the name of an SDL sound driver, or none for a headless run. The same rules hold with each.
class AudioTest : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    AudioTest() {
        // Must come before the new engine is built, or that engine would start without the driver
        // under test.
        setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
        EngineOptions options = TestEngineOptions();
        options.headless = GetParam().empty();
        engine.reset();
        engine.emplace(options);
        source = Make<AudioSource>();
    }
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    static size_t Sounding() { return RunState<Voices>().Sounding().size(); }

    Ref<AudioSource> source;
};

TEST_P(AudioTest, AClipLastsItsLengthInRealTimeNotCountingPauses) {
    // With game time standing still, only real time can bring the clip to its end.
    Time::SetScale(0);
    source->Play(SoundClip("battle/warning"));
    RunFor(1);
    source->Pause();
    RunFor(10);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    // One second was heard before the pause, so 0.1 is left here, and the next 0.2 runs past the
    // end.
    RunFor(source->clip.length() - 1.1);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioTest, MusicLoopsUntilItsSourceIsGone) {
    const auto music = Spawn<AudioSource>(
        R"({"AudioSource": {"clip": "music/search", "streamed": true, "loop": true, "playOnEnable": true}})");
    RunFor(music->clip.length() + 1);
    EXPECT_TRUE(music->IsPlaying());
    Destroy(music->node);
    RunFrames();
    EXPECT_EQ(Sounding(), 0u);
}

TEST_P(AudioTest, OneClipDoesNotPileUp) {
    const SoundClip blast("impact/explosion_boss");
    // No frame passes between these, so they count as one; later a copy may join on each frame
    // until the cap.
    for (int i = 0; i < 50; ++i) source->PlayOneShot(blast);
    EXPECT_EQ(Sounding(), 1u);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        source->PlayOneShot(blast);
    }
    EXPECT_EQ(Sounding(), size_t{Voices::kMaxCopies});
}

TEST_P(AudioTest, AFloodOfOneShotsKeepsToTheLimitAndSparesLoops) {
    const auto loop = Spawn<AudioSource>(
        R"({"AudioSource": {"clip": "battle/engine_idle", "loop": true, "playOnEnable": true}})");
    // Makes the loop older than each shot of the flood, so that it would go first if age alone
    // decided.
    RunFor(5);
    const Json index = ReadContentFile(Engine::AssetsDir() / "sound/index.json");
    for (const auto& sound : index.items()) {
        if (!sound.key().starts_with("music/")) source->PlayOneShot(SoundClip(sound.key()));
    }
    EXPECT_EQ(Sounding(), size_t{Speaker::kChannels});
    EXPECT_TRUE(loop->IsPlaying());
}

// A test name may not be empty, so the empty driver name needs a word of its own.
INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, testing::Values("", "dummy", "missing"),
                         [](const auto& test) { return test.param.empty() ? "headless" : test.param; });

using SoundClipTest = EngineTest;

TEST_F(SoundClipTest, AnUnknownSoundIsALoadErrorThatNamesTheField) {
    EXPECT_THAT([&] { Spawn(R"({"AudioSource": {"clip": "ui/clack"}})"); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("clip.*ui/clack")));
}

}  // namespace
}  // namespace qm
