#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The player's data folder, held against other copies of the game. `DataFiles::` describes the operations.
class DataFolder {
public:
    // An empty path keeps the files in memory. Raises when another copy has the folder.
    explicit DataFolder(std::filesystem::path root);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::optional<std::string> Read(std::string_view name, std::size_t maxBytes) const;
    bool Write(std::string_view name, std::string_view bytes);
    void WriteSoon(std::string_view name, std::string bytes);
    bool Append(std::string_view name, std::string_view bytes);
    std::optional<std::size_t> Size(std::string_view name) const;
    void Remove(std::string_view name);
    std::vector<std::string> List(std::string_view folder) const;

private:
    bool InMemory() const { return root.empty(); }
    std::filesystem::path PathOf(std::string_view name) const;
    // The path of a file, once any write of it on a worker is over.
    std::filesystem::path Settled(std::string_view name) const;

    // The writes of files on workers that may still be under way.
    mutable std::map<std::filesystem::path, std::future<void>> writing;

    std::filesystem::path root;
    int lock = -1;
    std::map<std::filesystem::path, std::string> memory;
};

}  // namespace qm
