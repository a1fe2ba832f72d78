#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace quintaro {

// numerator/denominator in lowest terms ("925/47", "0/1"); denominator > 0.
QString fractionText(std::int64_t numerator, std::int64_t denominator);

// The exact quotient rounded half up to the given number of decimals.
QString decimalText(std::int64_t numerator, std::int64_t denominator, int places);

// The same quotient as a player reads numbers: the locale's decimal point,
// minus sign and digits ("0,500000" in German). Files and the odds tool keep
// decimalText's fixed form.
QString localDecimalText(std::int64_t numerator, std::int64_t denominator, int places,
                         const QLocale& locale = QLocale());

} // namespace quintaro
