#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace quintaro {

// Whole currency units. Balances and bets are always whole; 64 bits leave
// room for a thousandfold payout on any bet a player can really hold.
using Money = std::int64_t;

// The amount in the locale's currency format with two decimals, exact for
// every 64-bit value ("$10,000.00" in en_US).
QString currencyText(Money amount, const QLocale& locale = QLocale());

// An amount that may hold cents, such as an expected payout, in the
// locale's currency format rounded to two decimals ("$98.40").
QString centsCurrencyText(double amount, const QLocale& locale = QLocale());

// The balance label's form: one blank, the currency text, one blank.
QString balanceCaption(Money amount, const QLocale& locale = QLocale());

// Reads a currency or plain number text: currency symbol, group separators,
// surrounding blanks, one sign (a minus before or after, or parentheses)
// and decimals are accepted, in the locale's own digits or in ASCII ones;
// decimals round half to even. Anything that is not a number, or
// a number too large to hold, yields nullopt.
std::optional<Money> parseMoney(const QString& text, const QLocale& locale = QLocale());

// What a text reads as: a number, no number at all, or a number too large
// to hold (which a bet box must refuse differently from no bet).
struct MoneyReading {
    enum Kind { Number, NotANumber, TooLarge };
    Kind kind = NotANumber;
    Money amount = 0;
    // The decimals written after the separator, and whether any of them
    // was other than 0: what rounding made of the text.
    int decimals = 0;
    bool centsWritten = false;
};
MoneyReading readAmount(const QString& text, const QLocale& locale = QLocale());

// As readAmount, for a bet that must be taken exactly as written: a text
// with more decimals than the currency has, or with cents, reads as no
// number rather than being rounded.
MoneyReading readWholeAmount(const QString& text, const QLocale& locale = QLocale());

// As parseMoney, with 0 for text that does not read as a number.
Money readMoney(const QString& text, const QLocale& locale = QLocale());

// Digits, "." and two decimals, the form balances take in the players file.
QString fileAmountText(Money amount);

// Reads a players-file amount; "." or "," may separate the decimals.
std::optional<Money> parseFileAmount(const QString& text);

// a * b, or nullopt when the product cannot be held.
std::optional<Money> multiplyChecked(Money a, Money b);
// a + b, or nullopt when the sum cannot be held.
std::optional<Money> addChecked(Money a, Money b);

} // namespace quintaro
