/*
 * Reports facts about the machine, judges whether the network is reachable and opens links for the
 * player. The Device functions act on the DesktopDevice of the current Platform, which keeps the
 * facts, the signals and any reachability override. Vibration and opened links are announced
 * through signals for other code to hear.
 */
#include "platform/desktop_device.h"

#include <glib.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>

#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/sha256.h"
#include "platform/url.h"

namespace qm {
namespace {

constexpr std::size_t kIdentifierDigits = 32;
// For example, 4,194,304 pages of 4,096 bytes divide to 16,384.
constexpr long kMegabyte = 1 << 20;

std::string FirstLineOf(const char* path, std::string fallback) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return line.empty() ? fallback : line;
}

// The first variable that is set names it: the language's, by default, or those of numbers and dates.
std::string SystemLocale(std::initializer_list<const char*> variables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                                         "LANG"}) {
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "C";
}

DeviceFacts GatherFacts(std::string_view locale, std::string_view formatsLocale) {
    utsname system{};
    uname(&system);
    // Machines without this file fall back to the host name. The value is hashed below with a
    // prefix and cut to 32 of its 64 digits, so the facts carry a stable identifier but not the
    // machine id itself.
    const std::string machineId = FirstLineOf("/etc/machine-id", system.nodename);
    return {
        .model = FirstLineOf("/sys/class/dmi/id/product_name", "PC"),
        .name = system.nodename,
        .identifier = Sha256Hex("quillmere:" + machineId).substr(0, kIdentifierDigits),
        .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
        .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte),
        .language = SystemLanguage::FromLocale(locale),
        .formatsLocale = std::string(formatsLocale),
    };
}

// Connecting a datagram socket sends nothing: it only asks the kernel for a route.
bool HasRouteTo(const char* address) {
    addrinfo hints{};
    // Numeric forms only, so getaddrinfo never asks a name server and cannot wait for one.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* target = nullptr;
    if (getaddrinfo(address, "443", &hints, &target) != 0) return false;
    const int probe = socket(target->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Without a matching route connect fails at once, for instance with ENETUNREACH.
    const bool routed = probe >= 0 && connect(probe, target->ai_addr, target->ai_addrlen) == 0;
    if (probe >= 0) close(probe);
    freeaddrinfo(target);
    return routed;
}

bool IsMailLink(std::string_view url) {
    return url.starts_with("mailto:") &&
           std::none_of(url.begin(), url.end(), [](char c) { return g_ascii_iscntrl(c); });
}

bool Launch(std::string url) {
    std::string opener = "xdg-open";
    // The address is one argument and no shell reads it, so characters such as & or ; stay part of
    // it.
    char* arguments[] = {opener.data(), url.data(), nullptr};
    // True means that the opener started, not that the link opened.
    return g_spawn_async(nullptr, arguments, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                         nullptr);
}

DesktopDevice& Current() {
    return *Platform::Current().device;
}

}  // namespace

// Members are initialised in the order the class declares them, so formatsLocale must come before
// locale there, as locale moves the parameter away.
DesktopDevice::DesktopDevice(std::string locale, bool launchesLinks)
    : formatsLocale(locale.empty() ? SystemLocale({"LC_ALL", "LC_NUMERIC", "LANG"}) : locale),
      locale(locale.empty() ? SystemLocale() : std::move(locale)),
      launchesLinks(launchesLinks) {}

const DeviceFacts& DesktopDevice::Facts() {
    // Gathered once and kept, so a later change, such as a new host name, is not seen during the
    // run.
    if (!facts) facts = GatherFacts(locale, formatsLocale);
    return *facts;
}

bool DesktopDevice::OpenLink(std::string_view url) {
    if (!Url::IsWeb(url) && !IsMailLink(url)) return false;
    // With launching turned off, the signal still fires and the call still succeeds.
    if (launchesLinks && !Launch(std::string(url))) return false;
    linkOpened.Emit(std::string(url));
    return true;
}

const DeviceFacts& Device::Facts() {
    return Current().Facts();
}

bool Device::IsReachable() {
    // An override wins over the probe until it is reset to empty.
    if (Current().forcedReachability) return *Current().forcedReachability;
    const std::string backend = Settings::GetString("backendUrl");
    // These two addresses are reserved for examples, so only a default route leads to them.
    return backend.empty() || Url::IsLoopback(backend) || HasRouteTo("203.0.113.1") ||
           HasRouteTo("2001:db8::1");
}

void Device::OverrideReachability(std::optional<bool> reachable) {
    Current().forcedReachability = reachable;
}

void Device::Vibrate() {
    Vibrated().Emit();
}

Signal<>& Device::Vibrated() {
    return Current().vibrated;
}

bool Device::OpenLink(std::string_view url) {
    return Current().OpenLink(url);
}

Signal<const std::string&>& Device::LinkOpened() {
    return Current().linkOpened;
}

}  // namespace qm
