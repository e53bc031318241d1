#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace qm {

// A language as the system names it.
struct SystemLanguage {
    std::string code;  // "en", "pt-BR", "zh-TW"
    std::string name;  // In English: "English", "Portuguese", "ChineseTraditional"; else "Unknown".

    // From a locale name such as "pt_BR.UTF-8".
    static SystemLanguage FromLocale(std::string_view locale);
};

// What the game may know about the machine it runs on.
struct DeviceFacts {
    std::string model;
    std::string name;
    std::string identifier;  // Stable for this machine, and useless for recognising it outside this game.
    std::string operatingSystem;
    int processorCount = 0;
    int memoryMegabytes = 0;
    SystemLanguage language;
    std::string
        formatsLocale;  // The locale that numbers and dates follow, such as "de_DE.UTF-8"; "C" for none.
};

namespace Device {

const DeviceFacts& Facts();
// The version of the game that is installed, such as "1.0.0".
std::string AppVersion();

// Always true with the built-in backend; otherwise whether the machine has a network to reach out on.
bool IsReachable();
// Forces the answer of IsReachable, to try the game offline; empty returns to the truth.
void OverrideReachability(std::optional<bool> reachable);

// Only an Android device can lack them.
constexpr bool IsPlayServicesAvailable() {
    return true;
}

// A desktop has nothing to shake, so this only raises Vibrated.
void Vibrate();
Signal<>& Vibrated();

// Shows an http(s) or mailto address in the player's own application. False for any other address, or when
// nothing could be launched.
bool OpenLink(std::string_view url);
Signal<const std::string&>& LinkOpened();

}  // namespace Device
}  // namespace qm
