/*
 * Keeps the secrets as a map in memory, read from the keyring on first use and written back whole
 * after a change. A save with secrets to keep puts them as one JSON object under a fresh slot
 * name, which the data folder remembers for the next run. The Credentials functions forward to the
 * store of the current Platform.
 */
#include "platform/credential_store.h"

#include <nlohmann/json.hpp>
#include <random>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "platform/credentials.h"
#include "platform/data_folder.h"
#include "platform/keyring.h"
#include "platform/platform.h"

namespace qm {
namespace {

constexpr std::string_view kSlotFile = "keyring-slot";
constexpr std::size_t kMaxSlotBytes = 64;

std::string NewSlotName() {
    std::random_device entropy;
    // Three 32-bit values of eight hex digits each make 24 characters, well within kMaxSlotBytes.
    return fmt::format("{:08x}{:08x}{:08x}", entropy(), entropy(), entropy());
}

}  // namespace

CredentialStore::CredentialStore(DataFolder& files, std::unique_ptr<Keyring> keyring)
    : files(files), keyring(std::move(keyring)) {}

CredentialStore::~CredentialStore() = default;

std::string CredentialStore::Get(std::string_view key) {
    const auto found = Loaded().find(std::string(key));
    return found == secrets->end() ? std::string() : found->second;
}

void CredentialStore::Set(std::string_view key, std::string_view secret) {
    // Get also loads the map, which the lines below dereference. Setting an unchanged secret or
    // deleting an absent key causes no save.
    if (Get(key) == secret) return;
    if (secret.empty()) {
        secrets->erase(std::string(key));
    } else {
        (*secrets)[std::string(key)] = secret;
    }
    Save();
}

void CredentialStore::DeleteAll() {
    // Starts from an empty map without loading, since the old secrets are not needed.
    secrets.emplace();
    Save();
}

std::optional<std::string> CredentialStore::Slot() const {
    return keyring ? files.Read(kSlotFile, kMaxSlotBytes) : std::nullopt;
}

CredentialStore::Secrets& CredentialStore::Loaded() {
    if (secrets) return *secrets;
    secrets.emplace();
    const std::optional<std::string> slot = Slot();
    const std::optional<Json> stored = TryParseJson(slot ? keyring->Load(*slot).value_or("") : "");
    if (!stored || !stored->is_object()) return *secrets;
    for (const auto& entry : stored->items()) {
        if (entry.value().is_string()) (*secrets)[entry.key()] = entry.value().get<std::string>();
    }
    return *secrets;
}

void CredentialStore::Save() {
    const std::optional<std::string> stale = Slot();
    // The name goes first, so the old secrets are forgotten even if Erase fails. The new name is
    // written only once Store has succeeded; otherwise the secrets last in memory for this run.
    files.Remove(kSlotFile);
    if (stale) keyring->Erase(*stale);
    if (!keyring || secrets->empty()) return;
    const std::string slot = NewSlotName();
    if (keyring->Store(slot, DumpJson(*secrets))) files.Write(kSlotFile, slot);
}

std::string Credentials::Get(std::string_view key) {
    return Platform::Current().credentials->Get(key);
}

void Credentials::Set(std::string_view key, std::string_view secret) {
    Platform::Current().credentials->Set(key, secret);
}

void Credentials::Delete(std::string_view key) {
    Set(key, {});
}

}  // namespace qm
