// Settings that act on the running game, and the messages that one screen leaves for the next.

#include "core/sound/sound_manager.h"
#include "data/data_signals.h"
#include "data/player_prefs_manager.h"
#include "engine/input/input.h"

namespace qm::PlayerPrefsManager {
namespace {

constexpr BoolKey kDisableMusic{"settings_disable_music"};
constexpr BoolKey kDisableSound{"settings_disable_sound"};
constexpr FloatKey kMapSpeed{"map_speed", 1};
// A stored number past `XmasScreen` reads as 0, so a screen added after it needs this limit moved.
constexpr IntKey kQuickViewScreen{"quick_view_screen", 0,
                                  IntRange(0, static_cast<int>(QuickViewScreen::XmasScreen)).OrDefault()};
constexpr IntKey kViewedLevel{"viewed_level", 0, IntRange(0, ContentLimits::LevelCount)};
constexpr BoolKey kStartFromHighScore{"endless_start_from_highscore"};

void SetDisableMusic(bool disable) {
    kDisableMusic.Set(disable);
    const Ref<SoundManager> sound = SoundManager::instance;
    // Without a sound manager only the setting is stored.
    if (sound && sound->musicSource) sound->musicSource->SetEnabled(!disable);
}

void SetDisableSound(bool disable) {
    kDisableSound.Set(disable);
    const Ref<SoundManager> sound = SoundManager::instance;
    if (sound && sound->noise) sound->noise->SetEnabled(!disable);
}

void SetMapSpeed(float speed) {
    kMapSpeed.Set(speed);
    // Sent after the write, so that a listener reading the key finds the new speed.
    DataSignals::Instance().mapSpeedChanged.Emit(speed);
}

// Reading uses the message up: the value is taken before the key is deleted, and a second read
// finds the default. A caller that needs the value twice must keep it.
auto ReadOnce(const auto& key) {
    const auto value = key();
    key.Delete();
    return value;
}

}  // namespace

// `RuledKey` takes plain function pointers, so the key's own read is wrapped in a lambda without
// captures.
constexpr RuledKey<bool> disableMusic{kDisableMusic, [] { return kDisableMusic(); }, SetDisableMusic};
constexpr RuledKey<bool> disableSound{kDisableSound, [] { return kDisableSound(); }, SetDisableSound};
constexpr RuledKey<float> mapSpeed{kMapSpeed, [] { return kMapSpeed(); }, SetMapSpeed};

// Even a mere look at this key clears it: the next call gives the screen numbered 0 until one is
// set again.
constexpr RuledKey<QuickViewScreen> quickViewScreen{
    kQuickViewScreen, [] { return static_cast<QuickViewScreen>(ReadOnce(kQuickViewScreen)); },
    [](QuickViewScreen screen) { kQuickViewScreen.Set(static_cast<int>(screen)); }};

// Only an open level can have been viewed: the map opens no further than the highest.
constexpr RuledKey<int> viewedLevel{
    kViewedLevel,
    [] { return kViewedLevel.Exists() ? std::min(ReadOnce(kViewedLevel), playerMaxLevel()) : playerMaxLevel(); },
    [](int level) { kViewedLevel.Set(level); }};

constexpr RuledKey<bool> startFromHighScore{kStartFromHighScore, [] { return ReadOnce(kStartFromHighScore); },
                                            [](bool start) { kStartFromHighScore.Set(start); }};

bool isEscape() {
    return Input::BackPressed();
}

}  // namespace qm::PlayerPrefsManager
