#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// A downloaded document, kept in the data folder for starts without a network. The ".axc" file is the length
// in bytes (seven bits to a byte, lowest first) and then the scrambled text as UTF-8. The scramble only keeps
// casual eyes out: it protects nothing.
class CacheFile {
public:
    // `place` is the path without its extension. A key below 1024 leaves surrogate pairs paired.
    CacheFile(std::string_view place, int key);

    // Makes the folder if need be. False when the file is unchanged.
    bool Write(std::string_view text) const;
    // Nothing when the file is missing or damaged.
    std::optional<std::string> Read() const;

    // The same in steps, so that what takes long runs away from the main thread: the file's bytes as they are,
    // on the main thread; what they say (nothing when damaged, which only Read logs) and the bytes for a text (nothing for one that
    // is not UTF-8), which touch no file and may run on any thread; and the writing of those bytes, on a worker.
    std::optional<std::string> ReadBytes() const;
    std::optional<std::string> Open(std::string_view bytes) const;
    std::optional<std::string> Seal(std::string_view text) const;
    void WriteSoon(std::string sealed) const;
    // XORs every UTF-16 unit with the key, so it is its own inverse.
    std::string EncryptDecrypt(std::string_view text) const;

private:
    // False for bytes that are not UTF-8.
    bool IsReversible(std::string_view text) const { return EncryptDecrypt(EncryptDecrypt(text)) == text; }

    std::string name;
    int key;
};

}  // namespace qm
