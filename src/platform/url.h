#pragma once

#include <string>
#include <string_view>

namespace qm::Url {

// A well-formed http or https address.
bool IsWeb(std::string_view url);
// A web address on this machine.
bool IsLoopback(std::string_view url);
// An address that secrets may be sent to: https, or http to this machine.
bool IsSecure(std::string_view url);
// Percent-encodes text for use inside a path or a query.
std::string Escape(std::string_view text);

}  // namespace qm::Url
