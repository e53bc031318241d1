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
    // XORs every UTF-16 unit with the key, so it is its own inverse.
    std::string EncryptDecrypt(std::string_view text) const;

private:
    // False for bytes that are not UTF-8.
    bool IsReversible(std::string_view text) const { return EncryptDecrypt(EncryptDecrypt(text)) == text; }

    std::string name;
    int key;
};

}  // namespace qm
