#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/base/json.h"

namespace qm {

// The values behind `Settings::`. Whatever is wrong with them raises a ContentError naming file and field.
class SettingsTable {
public:
    SettingsTable(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir);
    ~SettingsTable();

    const Json& Get(std::string_view name) const;
    // Takes all of the overrides or none.
    void Override(const Json& overrides, std::string_view origin);

private:
    std::unique_ptr<Json> values;
};

}  // namespace qm
