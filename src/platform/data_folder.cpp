/*
 * Stores the player's files under one root folder, or in a map when the root is empty, and serves
 * the DataFiles functions through the current Platform. Names become paths in PathOf, which
 * rejects those that would leave the folder. WriteSoon hands a write to a worker and records its
 * future in the writing map; other operations on disk first wait for the futures they depend on.
 * The constructor takes a lock on the folder, which the destructor releases.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/base/error.h"
#include "platform/data_files.h"
#include "platform/platform.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

enum class WriteMode { ReplaceDurably, Append };

bool WriteFile(const fs::path& path, std::string_view bytes, WriteMode mode) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    const int how = mode == WriteMode::Append ? O_APPEND : O_TRUNC;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | how, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    // A call may take only part of the bytes: if 60 of 100 go out, the next turn offers the other
    // 40. An interrupted call is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // The data must reach the disk before the caller's rename does, or a crash could leave the new
    // name on an empty file. Appends are not synced.
    const bool complete = bytes.empty() && (mode == WriteMode::Append || fdatasync(file) == 0);
    // The close comes first in the condition so that the descriptor is released even when writing
    // failed.
    return close(file) == 0 && complete;
}

}  // namespace

DataFolder::DataFolder(fs::path folder) : root(std::move(folder)) {
    if (InMemory()) return;
    std::error_code ignored;
    fs::create_directories(root, ignored);
    // Locking the folder itself works on a full disk too, and the lock goes with the process.
    lock = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) Fail("cannot open the data folder {}: {}", root.string(), std::strerror(errno));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Fail raises, and no destructor runs for a half-built object, so the descriptor is closed
        // here.
        close(lock);
        Fail("another copy of the game is already running on {}", root.string());
    }
}

DataFolder::~DataFolder() {
    // Waits while the lock is still held, so that no other copy opens the folder during a write.
    for (auto& [path, write] : writing) write.wait();
    if (lock >= 0) close(lock);
}

fs::path DataFolder::PathOf(std::string_view name) const {
    const fs::path relative(name);
    // Compares whole components: "cache/../x" is refused while "a..b" passes. A NUL is refused
    // below because it would cut the path short in system calls.
    const bool climbs = std::find(relative.begin(), relative.end(), "..") != relative.end();
    if (!relative.has_filename() || relative.is_absolute() || climbs || name.find('\0') != name.npos) {
        Fail("\"{}\" is not a file in the data folder", name);
    }
    return root / relative;
}

fs::path DataFolder::Settled(std::string_view name) const {
    fs::path path = PathOf(name);
    if (const auto write = writing.find(path); write != writing.end()) {
        write->second.wait();
        writing.erase(write);
    }
    return path;
}

std::optional<std::size_t> DataFolder::Size(std::string_view name) const {
    const fs::path path = Settled(name);
    if (InMemory()) return memory.contains(path) ? std::optional(memory.at(path).size()) : std::nullopt;
    std::error_code error;
    const std::size_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

std::optional<std::string> DataFolder::Read(std::string_view name, std::size_t maxBytes) const {
    // Size has already waited for a pending write, so PathOf is enough below. Checking the limit
    // first avoids allocating for an oversized file.
    const std::optional<std::size_t> size = Size(name);
    if (!size || *size > maxBytes) return std::nullopt;
    if (InMemory()) return memory.at(PathOf(name));
    std::string bytes(*size, '\0');
    std::ifstream file(PathOf(name), std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    const fs::path path = Settled(name);
    if (InMemory()) {
        memory[path] = bytes;
        return true;
    }
    const fs::path partial = path.string() + ".partial";
    // The partial file sits beside its target, so rename stays on one file system and swaps it in
    // atomically. On failure the old file is untouched.
    if (WriteFile(partial, bytes, WriteMode::ReplaceDurably) && rename(partial.c_str(), path.c_str()) == 0) {
        return true;
    }
    unlink(partial.c_str());
    return false;
}

void DataFolder::WriteSoon(std::string_view name, std::string bytes) {
    // Two writes of one file share a partial name, so the earlier must finish first; this also
    // keeps them in order.
    const fs::path path = Settled(name);
    if (InMemory()) {
        memory[path] = std::move(bytes);
        return;
    }
    // Those whose writes are over leave the list, so that it stays short.
    std::erase_if(writing, [](const auto& write) {
        return write.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The worker owns copies of the path and bytes and does not touch the DataFolder.
    writing[path] = std::async(std::launch::async, [path, bytes = std::move(bytes)] {
        const fs::path partial = path.string() + ".partial";
        if (WriteFile(partial, bytes, WriteMode::ReplaceDurably) &&
            rename(partial.c_str(), path.c_str()) == 0) {
            return;
        }
        unlink(partial.c_str());
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    });
}

bool DataFolder::Append(std::string_view name, std::string_view bytes) {
    if (!InMemory()) return WriteFile(Settled(name), bytes, WriteMode::Append);
    memory[PathOf(name)] += bytes;
    return true;
}

void DataFolder::Remove(std::string_view name) {
    const fs::path path = Settled(name);
    if (InMemory()) {
        memory.erase(path);
    } else {
        unlink(path.c_str());
    }
}

std::vector<std::string> DataFolder::List(std::string_view folder) const {
    // Otherwise a file still being written could be absent, or its partial file listed.
    for (auto& [path, write] : writing) write.wait();
    const fs::path directory = PathOf(folder);
    std::vector<std::string> names;
    if (InMemory()) {
        for (const auto& [path, bytes] : memory) {
            // Only direct children match: for "cache", "cache/a.png" is listed and "cache/b/c.png"
            // is not.
            if (path.parent_path() == directory) names.push_back(path.filename().string());
        }
    } else {
        std::error_code error;
        for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->is_regular_file(error)) names.push_back(entry->path().filename().string());
        }
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> DataFiles::Read(std::string_view name, std::size_t maxBytes) {
    return Platform::Current().files->Read(name, maxBytes);
}

bool DataFiles::Write(std::string_view name, std::string_view bytes) {
    return Platform::Current().files->Write(name, bytes);
}

void DataFiles::WriteSoon(std::string_view name, std::string bytes) {
    Platform::Current().files->WriteSoon(name, std::move(bytes));
}

bool DataFiles::Append(std::string_view name, std::string_view bytes) {
    return Platform::Current().files->Append(name, bytes);
}

std::optional<std::size_t> DataFiles::Size(std::string_view name) {
    return Platform::Current().files->Size(name);
}

void DataFiles::Remove(std::string_view name) {
    Platform::Current().files->Remove(name);
}

std::vector<std::string> DataFiles::List(std::string_view folder) {
    return Platform::Current().files->List(folder);
}

}  // namespace qm
