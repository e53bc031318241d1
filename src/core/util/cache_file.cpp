/*
 * Saves text as a length prefix and scrambled UTF-8, and reads it back with checks for damage.
 * Write is Seal followed by a file write, and Read is ReadBytes followed by Open; callers may also
 * run the steps separately, ending in WriteSoon. Both directions need the same key.
 */
#include "core/util/cache_file.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/data_files.h"

namespace qm {
namespace {

constexpr int kGroupBits = 7;
constexpr size_t kMoreFollows = 1 << kGroupBits;
constexpr size_t kMostLengthBytes = 5;

std::string WithLength(const std::string& text) {
    std::string bytes;
    size_t length = text.size();
    // The low seven bits go first, with the top bit set while more follow: 300 becomes 172 (44 +
    // 128) and then 2, as 2 * 128 + 44 is 300.
    for (; length >= kMoreFollows; length >>= kGroupBits) bytes += static_cast<char>(length | kMoreFollows);
    bytes += static_cast<char>(length);
    return bytes + text;
}

// Whatever follows the text is ignored.
std::optional<std::string_view> WithoutLength(std::string_view bytes) {
    size_t length = 0;
    for (size_t i = 0; i < kMostLengthBytes && i < bytes.size(); ++i) {
        const size_t group = static_cast<unsigned char>(bytes[i]);
        length |= (group % kMoreFollows) << (kGroupBits * i);
        if (group >= kMoreFollows) continue;
        const std::string_view rest = bytes.substr(i + 1);
        // A file cut short holds fewer bytes than its length promises.
        if (length > rest.size()) break;
        return rest.substr(0, length);
    }
    return std::nullopt;
}

}  // namespace

CacheFile::CacheFile(std::string_view place, int key) : name(std::string(place) + ".axc"), key(key) {}

bool CacheFile::Write(std::string_view text) const {
    const std::optional<std::string> sealed = Seal(text);
    if (sealed && DataFiles::Write(name, *sealed)) return true;
    Log::Warning("cannot write {}", name);
    return false;
}

std::optional<std::string> CacheFile::Read() const {
    const std::optional<std::string> bytes = ReadBytes();
    if (!bytes) return std::nullopt;
    std::optional<std::string> text = Open(*bytes);
    if (!text) Log::Warning("{} is damaged", name);
    return text;
}

std::optional<std::string> CacheFile::ReadBytes() const {
    return DataFiles::Read(name);
}

std::optional<std::string> CacheFile::Open(std::string_view bytes) const {
    const std::optional<std::string_view> scrambled = WithoutLength(bytes);
    if (scrambled && IsReversible(*scrambled)) return EncryptDecrypt(*scrambled);
    return std::nullopt;
}

std::optional<std::string> CacheFile::Seal(std::string_view text) const {
    // Refuses text that would not come back the same.
    if (!IsReversible(text)) return std::nullopt;
    return WithLength(EncryptDecrypt(text));
}

void CacheFile::WriteSoon(std::string sealed) const {
    // Expects the result of Seal, as neither length nor scramble is added here.
    DataFiles::WriteSoon(name, std::move(sealed));
}

std::string CacheFile::EncryptDecrypt(std::string_view text) const {
    std::u16string units = ToUtf16(text);
    // With key 3, 'A' (65) becomes 'B' (66), and a second pass gives 65 again.
    for (char16_t& unit : units) unit = static_cast<char16_t>(unit ^ key);
    return ToUtf8(units);
}

}  // namespace qm
