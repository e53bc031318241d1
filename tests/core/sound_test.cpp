/*
 * Plays clips through a sound manager made from its prefab, fades a mixer parameter and draws on a
 * pool of sources, reading volume, gain and play state as time is stepped by hand. Changing the
 * stored switches and the time scale between a request and its due time shows when each is taken
 * into account.
 */
#include <set>

#include "core/sound/audio_mixer_fader.h"
#include "core/sound/shared_sources.h"
#include "core/sound/sound_manager.h"
#include "support/platform_test.h"

namespace qm {
namespace {

class SoundTest : public PlatformTest {
protected:
    // Makes a further manager on each call, which one test uses to provoke a duplicate.
    static Ref<SoundManager> NewManager() {
        return Instantiate(Resources::Require("sound/SoundManager"))->Get<SoundManager>();
    }

    const Ref<SoundManager> sound = NewManager();
    const SoundClip theme{"music/menu_1"};
    const SoundClip effect{"battle/warning"};
};

TEST_F(SoundTest, EveryTypeHasASoundOfItsOwn) {
    std::set<std::string> names;
    for (const SoundType type : EnumValues<SoundType>()) {
        const SoundClip clip = SoundManager::DefaultClip(type);
        EXPECT_GT(clip.length(), 0) << ToString(type);
        // Inserting reports false for a name already in the set, so two types sharing a clip fail
        // here.
        EXPECT_TRUE(names.insert(clip.name()).second) << ToString(type);
    }
    sound->PlayDefaultSound(SoundType::Button);
    EXPECT_TRUE(sound->soundSource->IsPlaying());
}

TEST_F(SoundTest, TheSwitchesDropEffectsButRememberTheMusic) {
    Prefs::SetInt("settings_disable_music", 1);
    Prefs::SetInt("settings_disable_sound", 1);
    sound->PlayMusic(theme);
    sound->PlaySingle(effect);
    sound->PlaySingleWithDelay(effect, 1, 0.5f);
    // The switches are cleared before the delayed effect is due. It stays silent all the same, so
    // they count at the moment of the request.
    Prefs::DeleteAll();
    RunFor(1);
    EXPECT_FALSE(sound->musicSource->IsPlaying());
    EXPECT_FALSE(sound->soundSource->IsPlaying());

    // The clip was kept although nothing played, so switching the source on is enough to start the
    // music.
    sound->musicSource->SetEnabled(true);
    EXPECT_TRUE(sound->musicSource->IsPlaying());
    EXPECT_EQ(sound->musicSource->clip, theme);
}

TEST_F(SoundTest, ADuckSilencesTheMusicForTheClipThenRaisesItToFullEvenWhilePaused) {
    sound->PlayMusic(theme);
    EXPECT_EQ(sound->musicSource->volume(), 0.4f);
    Time::SetScale(0);
    sound->PlaySingle(effect, 1, true);
    // Ends just before the clip does, with the music still silent. The next second ends 0.9
    // seconds after the clip, when the volume is about halfway up. It then goes on to 1, not back
    // to the 0.4 it had before.
    RunFor(effect.length() - 0.1);
    EXPECT_EQ(sound->musicSource->volume(), 0);
    RunFor(1);
    EXPECT_NEAR(sound->musicSource->volume(), 0.5f, 0.01f);
    RunFor(5);
    EXPECT_EQ(sound->musicSource->volume(), 1);
}

TEST_F(SoundTest, ADelayedEffectWaitsInGameTimeAndNeedsItsEnemy) {
    const Ref<Node> enemy = Node::Create("Enemy");
    sound->PlayerSingleLazeDelay(effect, 1, 1, enemy);
    // The enemy is inactive when the delay ends, so the effect is dropped.
    enemy->SetActive(false);
    RunFor(1.1);
    EXPECT_FALSE(sound->soundSource->IsPlaying());

    enemy->SetActive(true);
    sound->PlayerSingleLazeDelay(effect, 1, 1, enemy);
    Time::SetScale(0);
    // Twice the delay passes in real time without a sound; once the scale is back, 1.1 seconds of
    // game time are enough.
    RunFor(2);
    EXPECT_FALSE(sound->soundSource->IsPlaying());
    Time::SetScale(1);
    RunFor(1.1);
    EXPECT_TRUE(sound->soundSource->IsPlaying());
}

TEST_F(SoundTest, ASecondManagerRemovesItselfAndTheFirstPlaysOn) {
    sound->PlayMusic(theme);
    const Ref<SoundManager> second = NewManager();
    RunFrames();
    EXPECT_FALSE(second);
    // The duplicate must not clear or replace the shared instance on its way out.
    EXPECT_EQ(SoundManager::instance, sound);
    EXPECT_TRUE(sound->musicSource->IsPlaying());
}

TEST_F(SoundTest, AFadeIsEvenInVolumeAndCanReturnFromSilence) {
    Resources::Define("Mixer", R"({"asset": "AudioMixer", "levels": {"Music": 0}})");
    Resources::Define("Fader", R"({"asset": "AudioMixerFader", "Mixer": "Mixer", "ParameterName": "Music"})");
    const auto source = Spawn<AudioSource>(R"({"AudioMixerFaderInstance": {"Source": "Fader"},
                                               "AudioSource": {"mixer": "Mixer", "mixerParameter": "Music"}})");
    const auto fader = Resources::Load<AudioMixerFader>("Fader");
    fader->StartFade(0);
    RunFor(0.5);
    // Halfway through, the gain itself is about half: the fade is linear in gain, not in decibels.
    EXPECT_NEAR(source->Gain(), 0.5f, 0.03f);
    RunFor(0.6);
    EXPECT_EQ(source->Gain(), 0);

    fader->StartFade(7);
    RunFrames();
    // Replaces the fade begun one step earlier. It also starts near silence, where the level in
    // decibels has no finite value to count up from.
    fader->StartFade(0.5f);
    RunFor(1.1);
    // A gain of 0.5 is 20 * log10(0.5), about -6.02 decibels.
    EXPECT_NEAR(Resources::Load<AudioMixer>("Mixer")->Level("Music"), -6.02f, 0.01f);
}

TEST_F(SoundTest, ASourcePoolGrowsOnlyWhileAllOfItsSourcesAreBusy) {
    Resources::Define("Handle", R"({"asset": "AudioSourcePoolSO"})");
    Resources::Define("Voice", R"({"AudioSource": {}})");
    const Ref<Node> pool = Spawn(R"({"AudioSourcePool": {"Prefab": "@Voice", "Source": "Handle"}})");
    const auto handle = Resources::Load<AudioSourcePoolSO>("Handle");
    handle->PlayClip(effect);
    // The first source is still busy, so a second is made. The third clip comes after both have
    // ended and reuses one of them.
    handle->PlayClip(effect);
    RunFor(effect.length() + 0.1);
    handle->PlayClip(effect);
    EXPECT_EQ(pool->ChildCount(), 2);
}

}  // namespace
}  // namespace qm
