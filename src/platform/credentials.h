#pragma once

#include <string>
#include <string_view>

// Secrets such as the login token. They live in the desktop's keyring or, without one, in memory for this
// run; never in the clear on disk. `Prefs::DeleteAll` clears them too.
namespace qm::Credentials {

// Empty when absent.
std::string Get(std::string_view key);
void Set(std::string_view key, std::string_view secret);
void Delete(std::string_view key);

}  // namespace qm::Credentials
