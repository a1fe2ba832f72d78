#pragma once

#include <QString>

#include <cstdint>

namespace quintaro {

// numerator/denominator in lowest terms ("925/47", "0/1"); denominator > 0.
QString fractionText(std::int64_t numerator, std::int64_t denominator);

// The exact quotient rounded half up to the given number of decimals.
QString decimalText(std::int64_t numerator, std::int64_t denominator, int places);

} // namespace quintaro
