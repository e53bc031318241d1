#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class DataFolder;
class Keyring;

// The secrets behind `Credentials::`. They share one keyring slot, whose random name is kept in the data
// folder. So a player who never logs in never meets the keyring, and forgetting the name forgets the secrets
// even while the keyring is out of reach.
class CredentialStore {
public:
    // Without a keyring, secrets last for the run.
    CredentialStore(DataFolder& files, std::unique_ptr<Keyring> keyring);
    ~CredentialStore();

    std::string Get(std::string_view key);
    // An empty secret deletes the key.
    void Set(std::string_view key, std::string_view secret);
    void DeleteAll();

private:
    using Secrets = std::map<std::string, std::string>;

    Secrets& Loaded();
    std::optional<std::string> Slot() const;
    void Save();

    DataFolder& files;
    std::unique_ptr<Keyring> keyring;
    std::optional<Secrets> secrets;
};

}  // namespace qm
