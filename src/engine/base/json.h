#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Only declared here: a file that builds or walks documents includes <nlohmann/json.hpp> itself.
using Json = nlohmann::ordered_json;

// Parses text from outside; nothing when it is malformed or nested absurdly deep. A key written twice in an
// object keeps its first place and takes its last value. Time grows with the text, however wide its objects.
std::optional<Json> TryParseJson(std::string_view text);

// Parses content, which may hold comments. Raises a ContentError that names `origin`.
Json ParseContent(std::string_view text, std::string_view origin);
Json ReadContentFile(const std::filesystem::path& file);

// Sets the members of `overrides` in `target`, both objects, in time that grows with their sizes, where an
// object's update looks for each key through all of its members. Another kind of value replaces `target`.
void LayOver(Json& target, const Json& overrides);

// Compact text. Bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& json);

}  // namespace qm
