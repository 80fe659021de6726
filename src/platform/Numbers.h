#pragma once
// The game's numeric rules: Int is floor, whole-number conversion rounds halves to even,
// a lenient number is the leading decimal number of a text (0 when there is none).
#include <QString>
#include <cstdint>
#include <optional>

namespace sw {

// Largest whole number not above x.
double Int(double x);
// Rounds to the nearest whole number, halves to the even neighbour.
std::int64_t RoundHalfEven(double x);
// Whole-number conversion of a 32-bit field: rounds half to even; nullopt when out of range.
std::optional<std::int32_t> ToLong(double x);
// The leading decimal number of a text: leading blanks skipped, optional sign, "." as the
// decimal point; 0 when the text does not start with a number.
double Val(QStringView text);
// A field that must be a number as a whole (blanks around it allowed); nullopt otherwise.
std::optional<double> ToNumber(QStringView text);
// Same, for a field that must be a whole 32-bit number after half-even rounding.
std::optional<std::int32_t> ToWhole(const QString& text);

}  // namespace sw
