/*
 * Turns whole-unit amounts into currency or file text and reads such text back. Reading strips
 * signs and symbols, sorts the remaining digits into whole and fraction lists, and lets
 * roundHalfEven make the one checked conversion to Money. Screen text goes through readAmount, on
 * which readWholeAmount, parseMoney and readMoney build with differing strictness; file text has
 * its own parser, free of the locale, that shares the rounding. Results that do not fit are
 * reported to the caller instead of wrapping around.
 */
#include "shell/money.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <vector>

namespace quintaro {

namespace {

// Takes an unsigned value because the magnitude of the lowest Money, 9223372036854775808, is one
// more than Money can hold.
QString groupedDigits(std::uint64_t magnitude, const QLocale& locale) {
    return locale.toString(static_cast<qulonglong>(magnitude));
}

// Rounds the digits "int.frac" half to even; nullopt on overflow.
using Digits = std::vector<int>; // digit values, most significant first

std::optional<Money> roundHalfEven(const Digits& intDigits, const Digits& fracDigits,
                                   bool negative) {
    // The negative side reaches one further, so that every amount held can
    // be read back.
    constexpr std::uint64_t largest = static_cast<std::uint64_t>(std::numeric_limits<Money>::max());
    const std::uint64_t limit = negative ? largest + 1 : largest;
    std::uint64_t value = 0;
    for (const int digit : intDigits) {
        const auto d = static_cast<std::uint64_t>(digit);
        // Tested before multiplying, so value * 10 + d cannot pass limit. On the positive side,
        // with value at 922337203685477580, a digit 7 makes the right side equal to value and is
        // taken, while 8 makes it one less and is refused.
        if (value > (limit - d) / 10) {
            return std::nullopt;
        }
        value = value * 10 + d;
    }
    bool roundUp = false;
    if (!fracDigits.empty()) {
        const int first = fracDigits.front();
        bool restNonZero = false;
        for (std::size_t i = 1; i < fracDigits.size(); ++i) {
            restNonZero = restNonZero || fracDigits[i] != 0;
        }
        // The first decimal decides unless it is 5. Then a nonzero digit behind it means more than
        // half, and an exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, 2.51 gives
        // 3.
        if (first > 5 || (first == 5 && restNonZero)) {
            roundUp = true;
        } else if (first == 5) {
            roundUp = (value % 2) == 1;
        }
    }
    if (roundUp) {
        // Rounding can overflow even when the whole digits fitted: 9223372036854775807.5 is an
        // exact half above an odd value, so it would round up past limit.
        if (value == limit) {
            return std::nullopt;
        }
        ++value;
    }
    if (negative) {
        // Negated while still unsigned, since the magnitude of the lowest Money has no positive
        // signed form to negate.
        return static_cast<Money>(0 - value);
    }
    return static_cast<Money>(value);
}

} // namespace

QString currencyText(Money amount, const QLocale& locale) {
    // The locale decides where symbol and sign go; a template built from
    // one unit shows that without passing large amounts through a double.
    const bool negative = amount < 0;
    // For 10000 in en_US, pattern is "$1.00" and unit is "1.00"; putting "10,000.00" in the place
    // of unit gives "$10,000.00".
    const QString pattern = locale.toCurrencyString(negative ? -1.0 : 1.0, QString(), 2);
    const QString unit = locale.toString(1.0, 'f', 2);
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const QString number =
        groupedDigits(magnitude, locale) + locale.decimalPoint() + locale.zeroDigit().repeated(2);
    QString result = pattern;
    const int at = result.indexOf(unit);
    // Without the plain number inside the pattern there is no place to fill, so the locale formats
    // the amount itself, through a double that is exact for whole numbers up to 2^53.
    if (at < 0) {
        return locale.toCurrencyString(static_cast<double>(amount), QString(), 2);
    }
    result.replace(at, unit.size(), number);
    return result;
}

QString centsCurrencyText(double amount, const QLocale& locale) {
    return locale.toCurrencyString(amount, QString(), 2);
}

QString balanceCaption(Money amount, const QLocale& locale) {
    return QLatin1Char(' ') + currencyText(amount, locale) + QLatin1Char(' ');
}

namespace {

// Direction marks and other invisible format characters that right-to-left
// locales put around numbers, signs and symbols.
QString withoutFormatMarks(QString text) {
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return text;
}

// The value of the digit at s[i] in any script, or -1; width says how
// many UTF-16 units it takes (digits beyond the first plane take two).
int digitAt(const QString& s, int i, int& width) {
    width = 1;
    char32_t code = s.at(i).unicode();
    // A surrogate pair is joined before the digit test, as neither half is a digit by itself.
    if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
        code = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
        width = 2;
    }
    return QChar::isDigit(code) ? QChar::digitValue(code) : -1;
}

} // namespace

MoneyReading readAmount(const QString& text, const QLocale& locale) {
    const MoneyReading notANumber{MoneyReading::NotANumber, 0};
    QString s = withoutFormatMarks(text).trimmed();
    if (s.isEmpty()) {
        return notANumber;
    }
    // One sign at most: parentheses, or a minus before or after.
    int signs = 0;
    if (s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')'))) {
        ++signs;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    const QString localeMinus = withoutFormatMarks(locale.negativeSign());
    // Called before and after the symbols are removed, so that "-$5" and "$-5" both read as -5. It
    // takes one sign per call and counts it, which lets "--5" be refused below.
    const auto stripLeadingSign = [&] {
        for (const QString& minus : {QStringLiteral("-"), localeMinus}) {
            if (!minus.isEmpty() && s.startsWith(minus)) {
                ++signs;
                s = s.mid(minus.size()).trimmed();
                return;
            }
        }
    };
    stripLeadingSign();
    const QStringList symbols = {locale.currencySymbol(QLocale::CurrencySymbol),
                                 locale.currencySymbol(QLocale::CurrencyIsoCode),
                                 locale.currencySymbol(QLocale::CurrencyDisplayName)};
    // The three forms are tried in turn and each is removed from one end at most, so "$5 USD" in
    // en_US loses both symbols.
    for (const QString& raw : symbols) {
        const QString symbol = withoutFormatMarks(raw).trimmed();
        if (symbol.isEmpty()) {
            continue;
        }
        if (s.startsWith(symbol)) {
            s = s.mid(symbol.size()).trimmed();
        } else if (s.endsWith(symbol)) {
            s.chop(symbol.size());
            s = s.trimmed();
        }
    }
    stripLeadingSign();
    for (const QString& minus : {QStringLiteral("-"), localeMinus}) {
        if (!minus.isEmpty() && s.endsWith(minus)) {
            ++signs;
            s.chop(minus.size());
            s = s.trimmed();
            break;
        }
    }
    // "(-5)" has counted two signs by now and is refused, not read as a double negative.
    if (s.isEmpty() || signs > 1) {
        return notANumber;
    }

    const QString decimal = withoutFormatMarks(locale.decimalPoint());
    const QString group = withoutFormatMarks(locale.groupSeparator());
    // Where the locale groups with a no-break space, the ordinary space that a keyboard types is
    // accepted as well.
    const bool blankGroups = group == QStringLiteral("\u00a0") || group == QStringLiteral("\u202f");
    Digits intDigits;
    Digits fracDigits;
    bool inFraction = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        int width = 1;
        // One decimal separator is accepted. Group separators are skipped after the first digit
        // and before the decimals, without checking their spacing: in en_US "1,0,0" reads as 100,
        // but ",100" is not a number.
        if (const int digit = digitAt(s, i, width); digit >= 0) {
            (inFraction ? fracDigits : intDigits).push_back(digit);
            // The loop's own step covers one unit; this skips the second half of a surrogate pair.
            i += width - 1;
        } else if (!inFraction && !decimal.isEmpty() && QStringView(s).mid(i).startsWith(decimal)) {
            inFraction = true;
            i += static_cast<int>(decimal.size()) - 1;
        } else if (!inFraction && !group.isEmpty() && QStringView(s).mid(i).startsWith(group) &&
                   !intDigits.empty()) {
            i += static_cast<int>(group.size()) - 1;
        } else if (!inFraction && blankGroups && c == QLatin1Char(' ') && !intDigits.empty()) {
            continue;
        } else {
            return notANumber;
        }
    }
    if (intDigits.empty() && fracDigits.empty()) {
        return notANumber;
    }
    const auto value = roundHalfEven(intDigits, fracDigits, signs == 1);
    if (!value) {
        return {MoneyReading::TooLarge, 0};
    }
    MoneyReading reading{MoneyReading::Number, *value};
    // These two describe the text before rounding: "2.50" in en_US gives amount 2, decimals 2 and
    // centsWritten true.
    reading.decimals = static_cast<int>(fracDigits.size());
    reading.centsWritten =
        std::any_of(fracDigits.begin(), fracDigits.end(), [](int digit) { return digit != 0; });
    return reading;
}

MoneyReading readWholeAmount(const QString& text, const QLocale& locale) {
    // Every currency the table writes shows two decimals.
    constexpr int currencyDecimals = 2;
    const MoneyReading reading = readAmount(text, locale);
    // In en_US "5.00" passes as 5, "5.50" fails on its cents and "5.000" on its third decimal.
    // TooLarge is returned unchanged, so the caller can still tell it from no number.
    if (reading.kind == MoneyReading::Number &&
        (reading.decimals > currencyDecimals || reading.centsWritten)) {
        return {};
    }
    return reading;
}

std::optional<Money> parseMoney(const QString& text, const QLocale& locale) {
    const MoneyReading reading = readAmount(text, locale);
    if (reading.kind != MoneyReading::Number) {
        return std::nullopt;
    }
    return reading.amount;
}

// An amount too large to hold also comes back as 0; a caller that must tell the cases apart needs
// readAmount.
Money readMoney(const QString& text, const QLocale& locale) {
    return parseMoney(text, locale).value_or(0);
}

QString fileAmountText(Money amount) {
    // QString::number ignores the locale, so the text reads back the same under whichever locale
    // is set.
    return QString::number(amount) + QStringLiteral(".00");
}

std::optional<Money> parseFileAmount(const QString& text) {
    QString s = text.trimmed();
    bool negative = false;
    if (s.startsWith(QLatin1Char('-'))) {
        negative = true;
        s = s.mid(1);
    }
    Digits intDigits;
    Digits fracDigits;
    bool inFraction = false;
    for (QChar c : s) {
        // There is no grouping in this form: a comma starts the decimals, so "1,000" reads as 1. A
        // second separator, or a blank between sign and digits, makes the text unreadable.
        if (c.isDigit() && c.unicode() < 128) { // the file is written in ASCII digits
            (inFraction ? fracDigits : intDigits).push_back(c.digitValue());
        } else if (!inFraction && (c == QLatin1Char('.') || c == QLatin1Char(','))) {
            inFraction = true;
        } else {
            return std::nullopt;
        }
    }
    if (intDigits.empty() && fracDigits.empty()) {
        return std::nullopt;
    }
    return roundHalfEven(intDigits, fracDigits, negative);
}

std::optional<Money> multiplyChecked(Money a, Money b) {
    Money result = 0;
    // The builtin returns true on overflow and leaves the wrapped product in result, which is
    // therefore dropped.
    if (__builtin_mul_overflow(a, b, &result)) {
        return std::nullopt;
    }
    return result;
}

std::optional<Money> addChecked(Money a, Money b) {
    Money result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
        return std::nullopt;
    }
    return result;
}

} // namespace quintaro
