#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

// How this installation is configured: content/settings.json, which declares every setting with its default,
// overridden by settings.json in the data folder. Asking for an undeclared setting raises.
namespace qm::Settings {

std::string GetString(std::string_view name);
int GetInt(std::string_view name);
bool GetBool(std::string_view name);
// For lists and records.
const Json& Get(std::string_view name);

// Overrides settings for this run from the text of a JSON object, under the same checks as the file.
void Override(std::string_view jsonObject);

}  // namespace qm::Settings
