#include "shell/money.h"

#include <QStringList>

#include <limits>

namespace quintaro {

namespace {

QString groupedDigits(std::uint64_t magnitude, const QLocale& locale) {
    return locale.toString(static_cast<qulonglong>(magnitude));
}

// Rounds the digits "int.frac" half to even; nullopt on overflow.
std::optional<Money> roundHalfEven(const QString& intDigits, const QString& fracDigits,
                                   bool negative) {
    constexpr std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<Money>::max());
    std::uint64_t value = 0;
    for (QChar c : intDigits) {
        const auto d = static_cast<std::uint64_t>(c.digitValue());
        if (value > (limit - d) / 10) {
            return std::nullopt;
        }
        value = value * 10 + d;
    }
    bool roundUp = false;
    if (!fracDigits.isEmpty()) {
        const int first = fracDigits.at(0).digitValue();
        bool restNonZero = false;
        for (int i = 1; i < fracDigits.size(); ++i) {
            restNonZero = restNonZero || fracDigits.at(i) != QLatin1Char('0');
        }
        if (first > 5 || (first == 5 && restNonZero)) {
            roundUp = true;
        } else if (first == 5) {
            roundUp = (value % 2) == 1;
        }
    }
    if (roundUp) {
        if (value == limit) {
            return std::nullopt;
        }
        ++value;
    }
    const auto signedValue = static_cast<Money>(value);
    return negative ? -signedValue : signedValue;
}

} // namespace

QString currencyText(Money amount, const QLocale& locale) {
    // The locale decides where symbol and sign go; a template built from
    // one unit shows that without passing large amounts through a double.
    const bool negative = amount < 0;
    const QString pattern = locale.toCurrencyString(negative ? -1.0 : 1.0, QString(), 2);
    const QString unit = locale.toString(1.0, 'f', 2);
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const QString number =
        groupedDigits(magnitude, locale) + locale.decimalPoint() + QStringLiteral("00");
    QString result = pattern;
    const int at = result.indexOf(unit);
    if (at < 0) {
        return locale.toCurrencyString(static_cast<double>(amount), QString(), 2);
    }
    result.replace(at, unit.size(), number);
    return result;
}

QString balanceCaption(Money amount, const QLocale& locale) {
    return QLatin1Char(' ') + currencyText(amount, locale) + QLatin1Char(' ');
}

std::optional<Money> parseMoney(const QString& text, const QLocale& locale) {
    QString s = text.trimmed();
    if (s.isEmpty()) {
        return std::nullopt;
    }
    bool negative = false;
    if (s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')'))) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    auto stripSign = [&]() {
        if (s.startsWith(QLatin1Char('-')) || s.startsWith(locale.negativeSign())) {
            negative = !negative;
            s = s.mid(s.startsWith(QLatin1Char('-')) ? 1 : locale.negativeSign().size()).trimmed();
            return true;
        }
        return false;
    };
    stripSign();
    const QStringList symbols = {locale.currencySymbol(QLocale::CurrencySymbol),
                                 locale.currencySymbol(QLocale::CurrencyIsoCode),
                                 locale.currencySymbol(QLocale::CurrencyDisplayName)};
    for (const QString& symbol : symbols) {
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
    stripSign();
    if (s.endsWith(QLatin1Char('-'))) {
        negative = !negative;
        s.chop(1);
        s = s.trimmed();
    }
    if (s.isEmpty()) {
        return std::nullopt;
    }

    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    QString intDigits;
    QString fracDigits;
    bool inFraction = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            (inFraction ? fracDigits : intDigits).append(c);
        } else if (!inFraction && QStringView(s).mid(i).startsWith(decimal)) {
            inFraction = true;
            i += static_cast<int>(decimal.size()) - 1;
        } else if (!inFraction && !group.isEmpty() && QStringView(s).mid(i).startsWith(group) &&
                   !intDigits.isEmpty()) {
            i += static_cast<int>(group.size()) - 1;
        } else if (!inFraction && group == QStringLiteral("\u00a0") && c == QLatin1Char(' ') &&
                   !intDigits.isEmpty()) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (intDigits.isEmpty() && fracDigits.isEmpty()) {
        return std::nullopt;
    }
    return roundHalfEven(intDigits, fracDigits, negative);
}

Money readMoney(const QString& text, const QLocale& locale) {
    return parseMoney(text, locale).value_or(0);
}

QString fileAmountText(Money amount) {
    return QString::number(amount) + QStringLiteral(".00");
}

std::optional<Money> parseFileAmount(const QString& text) {
    QString s = text.trimmed();
    bool negative = false;
    if (s.startsWith(QLatin1Char('-'))) {
        negative = true;
        s = s.mid(1);
    }
    QString intDigits;
    QString fracDigits;
    bool inFraction = false;
    for (QChar c : s) {
        if (c.isDigit() && c.unicode() < 128) {
            (inFraction ? fracDigits : intDigits).append(c);
        } else if (!inFraction && (c == QLatin1Char('.') || c == QLatin1Char(','))) {
            inFraction = true;
        } else {
            return std::nullopt;
        }
    }
    if (intDigits.isEmpty() && fracDigits.isEmpty()) {
        return std::nullopt;
    }
    return roundHalfEven(intDigits, fracDigits, negative);
}

std::optional<Money> multiplyChecked(Money a, Money b) {
    Money result = 0;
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
