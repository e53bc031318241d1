/*
 * Folds the hashes of several values into one int, starting from the first item's and mixing in
 * another with each And, which leaves its own object unchanged.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace qm {

// Builds one hash from several values: HashCode::Of(id).And(level).
class HashCode {
public:
    template <class T>
    static HashCode Of(const T& item) {
        return HashCode(GetHashCode(item));
    }
    template <class T>
    HashCode And(const T& item) const {
        return HashCode(CombineHashCodes(value, GetHashCode(item)));
    }
    operator int() const { return value; }

    static int CombineHashCodes(int h1, int h2) {
        // Unsigned, because signed overflow is undefined. The factor makes order count: 1 then 2
        // gives 35, 2 then 1 gives 67.
        return static_cast<int>(static_cast<uint32_t>(h1) * 33) ^ h2;
    }

private:
    explicit HashCode(int value) : value(value) {}

    template <class T>
    static int GetHashCode(const T& item) {
        return static_cast<int>(std::hash<T>()(item));
    }
    template <class T>
    static int GetHashCode(const std::optional<T>& item) {
        // A filled optional hashes exactly as its item does.
        return item ? GetHashCode(*item) : 0;
    }

    int value;
};

}  // namespace qm
