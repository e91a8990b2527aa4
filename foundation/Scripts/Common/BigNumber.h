#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class DataReader;
}

namespace foundation {

// Money and other large amounts: baseValue × 1000^exponent. A plain value type: arithmetic and
// comparisons allocate nothing; only the text forms do.
//
// Errors: a negative amount given as a double throws std::invalid_argument ("Số tiền không thể âm");
// Parse of malformed text throws std::runtime_error ("Invalid: " + text, or the number reader's message).
class BigNumber {
public:
    double baseValue = 0.0;
    int exponent = 0;

    static constexpr std::array<std::string_view, 12> suffixes{"",  "K",  "M",  "B",  "T",  "P",
                                                               "E", "aa", "bb", "dd", "ee", "ff"};
    static const BigNumber Zero;

    constexpr BigNumber() = default;
    // Rejects a negative value; normalised.
    explicit BigNumber(double value);
    // Taken as given (no sign check), normalised.
    BigNumber(double baseValue, int exponent);
    // Copies keep the value exactly as it is (data assets may hold values not in normal form);
    // normalized() is the normalising copy.

    void Normalize();
    BigNumber normalized() const;
    bool IsZero() const { return baseValue == 0.0; }

    float ToFloat() const;
    double ToDouble() const;
    // In place: the base becomes the nearest 32-bit integer (ties to even) of its single-precision value;
    // NaN becomes 0 and values beyond the 32-bit range stop at its ends. Not normalised again.
    void RoundToInt();

    // "1.50K", "25M", "3e36": two decimals for a fractional base, none for a whole one.
    std::string ToString() const;
    // `digit` decimals (0..15), ties to even, trailing zeros dropped: "1.6K", "2K".
    std::string RoundString(int digit) const;
    // The saved text "<base>|<exponent>", round-trip exact, '.' on every device.
    std::string ValueString() const;
    static BigNumber Parse(std::string_view scientific);

    // A data asset's record {"baseValue": b, "exponent": e}, kept as authored (not normalised); a
    // negative base fails, naming the field.
    void Deserialize(const engine::DataReader& reader);

    static BigNumber Clamp(const BigNumber& value, const BigNumber& min, const BigNumber& max);
    // Sorting order: exponents first, then bases; neither side is normalised. -1, 0 or 1.
    int CompareTo(const BigNumber& other) const;

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, double factor);
    friend BigNumber operator*(const BigNumber& a, float factor);
    // An integer factor goes through single precision, as the float form.
    friend BigNumber operator*(const BigNumber& a, int factor) { return a * static_cast<float>(factor); }
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator/(const BigNumber& a, float divisor);
    friend bool operator<(const BigNumber& a, const BigNumber& b);
    friend bool operator>(const BigNumber& a, const BigNumber& b);
    friend bool operator<=(const BigNumber& a, const BigNumber& b);
    friend bool operator>=(const BigNumber& a, const BigNumber& b);

    BigNumber& operator+=(const BigNumber& b) { return *this = *this + b; }
    BigNumber& operator-=(const BigNumber& b) { return *this = *this - b; }
    BigNumber& operator*=(const BigNumber& b) { return *this = *this * b; }
    BigNumber& operator*=(double factor) { return *this = *this * factor; }
    BigNumber& operator/=(const BigNumber& b) { return *this = *this / b; }
    BigNumber& operator/=(float divisor) { return *this = *this / divisor; }

private:
    // -1, 0 or 1 after normalising both (the comparison operators); 2 when unordered (NaN).
    static int CompareNormalized(const BigNumber& a, const BigNumber& b);
};

inline const BigNumber BigNumber::Zero{};

}  // namespace foundation
