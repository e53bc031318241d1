/*
 * Checks the bytes that CacheFile stores on disk, and which contents it refuses to read or write.
 */
#include "core/util/cache_file.h"

#include "platform/data_files.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using namespace std::string_literals;
using CacheFileTest = PlatformTest;

TEST_F(CacheFileTest, WritesTheByteLengthAndThenTheScrambledUnits) {
    // The length counts bytes after scrambling, seven bits to a byte with the lowest first, so 128
    // becomes 80 01. Each UTF-16 unit is XORed with the key: 'a' with 0x100 gives U+0161, which
    // takes two bytes.
    const struct {
        std::string text;
        int key;
        std::string bytes;
    } cases[] = {
        {"", 1, "\0"s},
        {std::string(127, 'b'), 1, "\x7F" + std::string(127, 'c')},
        {std::string(128, 'b'), 1, "\x80\x01" + std::string(128, 'c')},
        {std::string(16384, 'b'), 1, "\x80\x80\x01" + std::string(16384, 'c')},
        {"é😀", 1, "\x06è\U0001F201"},  // Both halves of a pair are scrambled.
        {"a", 0x100, "\x02š"},
        {"a", 'a', "\x01\0"s},
    };
    for (const auto& [text, key, bytes] : cases) {
        const CacheFile file("new/folder", key);
        ASSERT_TRUE(file.Write(text));
        EXPECT_EQ(DataFiles::Read("new/folder.axc"), bytes);
        EXPECT_EQ(file.Read(), text);
    }
}

TEST_F(CacheFileTest, IgnoresATailAndRefusesDamage) {
    const CacheFile file("cache", 1);
    EXPECT_FALSE(file.Read());
    // In order: no length, a length cut short, five bytes promised but two present, a length that
    // runs too long, and half a character.
    for (const char* bytes : {"", "\x80", "\x05xy", "\xFF\xFF\xFF\xFF\xFF\x01", "\x01\xC3"}) {
        DataFiles::Write("cache.axc", bytes);
        EXPECT_FALSE(file.Read()) << bytes;
    }
    DataFiles::Write("cache.axc", "\x02xy and older text");
    // A refused write must leave the stored file as it was, which the read below shows.
    EXPECT_FALSE(file.Write("\xC3"));
    EXPECT_EQ(file.Read(), "yx");
}

}  // namespace
}  // namespace qm
