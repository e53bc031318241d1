#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files in the player's data folder (in memory when the platform has none). A name is a relative path such
// as "cache/3fa9.png"; one that would leave the folder raises.
namespace qm::DataFiles {

inline constexpr std::size_t kDefaultMaxBytes = 16 << 20;

// Empty when the file is missing, unreadable or larger than `maxBytes`.
std::optional<std::string> Read(std::string_view name, std::size_t maxBytes = kDefaultMaxBytes);
// Replaces the file in one step, so that a crash leaves the old contents or the new. False when refused.
bool Write(std::string_view name, std::string_view bytes);
// The same, on a worker, so that no frame waits for the disk: a later use of the same file waits for it, and
// a refusal is only logged.
void WriteSoon(std::string_view name, std::string bytes);
bool Append(std::string_view name, std::string_view bytes);
// Empty when the file is missing.
std::optional<std::size_t> Size(std::string_view name);
void Remove(std::string_view name);
// The names of the files directly in a folder, sorted; none when it is missing.
std::vector<std::string> List(std::string_view folder);

}  // namespace qm::DataFiles
