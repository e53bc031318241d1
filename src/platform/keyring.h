#pragma once

#include <memory>
#include <optional>
#include <string>

namespace qm {

// Protected storage that keeps one text in each named slot. No call waits for more than a few seconds.
class Keyring {
public:
    virtual ~Keyring() = default;
    virtual std::optional<std::string> Load(const std::string& slot) = 0;
    virtual bool Store(const std::string& slot, const std::string& secret) = 0;
    virtual void Erase(const std::string& slot) = 0;
};

// The desktop's secret service, which is not contacted before the first call.
std::unique_ptr<Keyring> OpenDesktopKeyring();

}  // namespace qm
