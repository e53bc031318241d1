#pragma once

#include <string>
#include <string_view>

namespace qm {

class Source;

// A signed integer of any length, kept as its decimal text.
class BigInteger {
public:
    BigInteger() = default;
    // Raises unless the text is digits with an optional sign.
    explicit BigInteger(std::string_view decimal);

    operator std::string_view() const { return text; }
    BigInteger operator+(const BigInteger& other) const;
    bool operator==(const BigInteger&) const = default;

    void Read(const Source& source);

private:
    bool IsNegative() const { return text.front() == '-'; }
    std::string_view Digits() const { return std::string_view(text).substr(IsNegative() ? 1 : 0); }

    std::string text = "0";
};

}  // namespace qm
