#include "strategy/fraction_text.h"

#include <numeric>
#include <vector>

namespace quintaro {

QString fractionText(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t divisor = std::max<std::int64_t>(1, std::gcd(numerator, denominator));
    return QStringLiteral("%1/%2").arg(numerator / divisor).arg(denominator / divisor);
}

QString decimalText(std::int64_t numerator, std::int64_t denominator, int places) {
    // Long division keeps every step within 64 bits whatever the size of
    // the fraction.
    const bool negative = numerator < 0;
    const std::uint64_t n = negative ? 0 - static_cast<std::uint64_t>(numerator)
                                     : static_cast<std::uint64_t>(numerator);
    const auto d = static_cast<std::uint64_t>(denominator);
    std::uint64_t whole = n / d;
    std::uint64_t rest = n % d;
    std::vector<int> digits;
    for (int i = 0; i < places; ++i) {
        rest *= 10;
        digits.push_back(static_cast<int>(rest / d));
        rest %= d;
    }
    if (2 * rest >= d) {
        int i = places - 1;
        for (; i >= 0; --i) {
            if (++digits[static_cast<std::size_t>(i)] < 10) {
                break;
            }
            digits[static_cast<std::size_t>(i)] = 0;
        }
        if (i < 0) {
            ++whole;
        }
    }
    QString text = (negative ? QStringLiteral("-") : QString()) + QString::number(whole);
    if (places > 0) {
        text += QLatin1Char('.');
        for (const int digit : digits) {
            text += QChar(u'0' + digit);
        }
    }
    return text;
}

QString localDecimalText(std::int64_t numerator, std::int64_t denominator, int places,
                         const QLocale& locale) {
    QString local;
    for (const QChar c : decimalText(numerator, denominator, places)) {
        if (c == QLatin1Char('.')) {
            local += locale.decimalPoint();
        } else if (c == QLatin1Char('-')) {
            local += locale.negativeSign();
        } else {
            local += locale.toString(c.digitValue());
        }
    }
    return local;
}

} // namespace quintaro
