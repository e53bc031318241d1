/*
 * Parses, adds and loads integers of any length as decimal text. The constructor brings all text
 * to one canonical form, which addition relies on to clean up its result and equality relies on to
 * compare plain strings.
 */
#include "core/wiring/big_integer.h"

#include "engine/assets/source.h"
#include "engine/base/error.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace qm {

BigInteger::BigInteger(std::string_view decimal) {
    const bool negative = decimal.starts_with('-');
    const std::string_view digits = decimal.substr(negative || decimal.starts_with('+') ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        Fail("\"{}\" is not an integer", decimal);
    }
    // Leading zeros go, so "-007" becomes "-7". Text of zeros alone, even "-0", keeps the default
    // "0", so there is no negative zero.
    const size_t first = digits.find_first_not_of('0');
    if (first != std::string_view::npos) text = std::string(negative ? "-" : "").append(digits.substr(first));
}

BigInteger BigInteger::operator+(const BigInteger& other) const {
    // One spare place holds a final carry, as in 999 + 1.
    const int width = std::max(Count(Digits()), Count(other.Digits())) + 1;
    std::string sum = PadLeft(Digits(), width, '0');
    const std::string addend = PadLeft(other.Digits(), width, '0');
    // At equal width, text order is numeric order. The swapped call has the larger magnitude
    // first, so it cannot swap again.
    if (sum < addend) return other + *this;

    // The larger magnitude gives the sign, and the smaller is added to it or taken from it.
    const int direction = IsNegative() == other.IsNegative() ? 1 : -1;
    for (int place = width - 1, carry = 0; place >= 0; --place) {
        const int digit = sum[place] - '0' + direction * (addend[place] - '0') + carry;
        // A digit of 12 writes 2 and carries 1; a digit of -3 writes 7 and borrows 1 from the next
        // place.
        carry = digit < 0 ? -1 : digit / 10;
        sum[place] = static_cast<char>('0' + digit - 10 * carry);
    }
    // The constructor strips the padding: 100 + -1 arrives here as "0099" and leaves as "99".
    return BigInteger(IsNegative() ? '-' + sum : sum);
}

void BigInteger::Read(const Source& source) {
    try {
        *this = BigInteger(source.Text());
    } catch (const Error&) {
        source.Reject("expected an integer written as text");
    }
}

}  // namespace qm
