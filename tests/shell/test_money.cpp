/*
 * Pins down how whole amounts of money become text and how text becomes amounts again. Written
 * text is fed back to the readers, first in the default locale and then in each locale Qt knows,
 * and must give the starting amount. The readers report failure differently: readMoney gives 0,
 * parseFileAmount gives an empty optional, and readAmount tells a number that is too large from
 * text that is no number. The checked arithmetic gives an empty result when the range of Money is
 * exceeded.
 */
#include "shell/money.h"
#include "support/test_env.h"

#include <QObject>
#include <QTest>

#include <array>
#include <limits>

using quintaro::Money;

class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void currencyTextRoundTrips_data() {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "$0.00";
        QTest::newRow("hundred") << qint64(100) << "$100.00";
        QTest::newRow("ten thousand") << qint64(10000) << "$10,000.00";
        // A negative amount is written in parentheses without a minus sign, so the reader has to
        // take parentheses as the sign.
        QTest::newRow("negative") << qint64(-250) << "($250.00)";
        QTest::newRow("beyond 32 bits") << qint64(5000000000LL) << "$5,000,000,000.00";
        QTest::newRow("largest") << std::numeric_limits<qint64>::max()
                                 << "$9,223,372,036,854,775,807.00";
    }
    void currencyTextRoundTrips() {
        QFETCH(qint64, amount);
        QFETCH(QString, text);
        QCOMPARE(quintaro::currencyText(amount), text);
        QCOMPARE(quintaro::readMoney(text), amount);
        // The caption is the same text with one blank on each side, which readMoney has to skip to
        // get the amount back.
        QCOMPARE(quintaro::balanceCaption(amount), " " + text + " ");
        QCOMPARE(quintaro::readMoney(quintaro::balanceCaption(amount)), amount);
    }

    void readMoneyAcceptsAndRejects_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("plain digits") << "125" << qint64(125);
        QTest::newRow("file form") << "10000.00" << qint64(10000);
        QTest::newRow("blanks around") << "  $1,234.00  " << qint64(1234);
        QTest::newRow("parentheses") << "($50.00)" << qint64(-50);
        QTest::newRow("leading minus") << "-7" << qint64(-7);
        // Fractions are rounded to whole units, and an exact half goes to the even neighbour: 2.5
        // gives 2 and 3.5 gives 4, while 2.51 lies above the half and gives 3.
        QTest::newRow("half to even down") << "2.5" << qint64(2);
        QTest::newRow("half to even up") << "3.5" << qint64(4);
        QTest::newRow("above half") << "2.51" << qint64(3);
        // Text that is no amount reads as 0, and so does a number beyond 64 bits. From readMoney
        // alone a caller cannot tell these from a real 0.
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("letters") << "abc" << qint64(0);
        QTest::newRow("mixed") << "12a" << qint64(0);
        QTest::newRow("too large") << "99999999999999999999" << qint64(0);
        // One sign at most is accepted. Parentheses count as a sign, so (-5) is rejected and does
        // not become 5 or -5.
        QTest::newRow("two minus signs") << "--5" << qint64(0);
        QTest::newRow("minus in parentheses") << "(-5)" << qint64(0);
        QTest::newRow("minus before and after") << "-5-" << qint64(0);
        // This value has no positive counterpart in 64 bits, so reading the digits as a positive
        // qint64 and negating them afterwards would not work here.
        QTest::newRow("smallest") << "-9223372036854775808" << std::numeric_limits<qint64>::min();
    }
    void readMoneyAcceptsAndRejects() {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        QCOMPARE(quintaro::readMoney(text), expected);
    }

    // Whatever the game writes into a label or the bet box must read back
    // the same in every locale: native digits, native separators, the
    // currency symbol on either side, direction marks.
    void everyLocaleReadsBackWhatItWrites() {
        const QList<QLocale> locales = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        // Keeps the loops below from passing on a list that is nearly empty.
        QVERIFY(locales.size() > 300);
        // Covers zero, a single digit, grouped digits, the top of the signed 32-bit range, a
        // negative amount and both ends of the 64-bit range.
        const std::array<qint64, 7> amounts = {0,
                                               7,
                                               10000,
                                               2147483647,
                                               -250,
                                               std::numeric_limits<qint64>::max(),
                                               std::numeric_limits<qint64>::min()};
        // Mismatches are collected so that one run shows which locales fail; the message at the
        // end prints up to ten of them.
        QStringList failures;
        for (const QLocale& locale : locales) {
            for (const qint64 amount : amounts) {
                for (const QString& text : {quintaro::currencyText(amount, locale),
                                            quintaro::balanceCaption(amount, locale)}) {
                    const auto read = quintaro::parseMoney(text, locale);
                    if (read != std::optional<quintaro::Money>(amount)) {
                        failures << QStringLiteral("%1: %2 -> \"%3\"")
                                        .arg(locale.name())
                                        .arg(amount)
                                        .arg(text);
                    }
                }
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(QLatin1Char('\n'))));
    }

    void tooLargeIsToldApartFromNoNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        // The largest 64-bit value has 19 digits, so twenty digits starting with 1 cannot fit.
        // Forty nines would not fit into 128 bits either.
        QTest::newRow("twenty digits")
            << "12345678901234567890" << int(quintaro::MoneyReading::TooLarge);
        QTest::newRow("forty digits")
            << QString(40, QLatin1Char('9')) << int(quintaro::MoneyReading::TooLarge);
        // Exponents are not accepted, so this counts as text with a letter in it and not as a
        // number that is too large.
        QTest::newRow("letters") << "1e30" << int(quintaro::MoneyReading::NotANumber);
        QTest::newRow("largest") << "9223372036854775807" << int(quintaro::MoneyReading::Number);
    }
    void tooLargeIsToldApartFromNoNumber() {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QCOMPARE(int(quintaro::readAmount(text).kind), kind);
    }

    void fileAmounts() {
        QCOMPARE(quintaro::fileAmountText(10000), QStringLiteral("10000.00"));
        QCOMPARE(quintaro::parseFileAmount(QStringLiteral("10000.00")), Money(10000));
        // A decimal comma is read like a decimal point: the result is 123, not 12300.
        QCOMPARE(quintaro::parseFileAmount(QStringLiteral("123,00")), Money(123));
        QVERIFY(!quintaro::parseFileAmount(QStringLiteral("1x")).has_value());
    }

    void checkedArithmetic() {
        // The division by 999 followed by a factor of 1000 passes the maximum by about a
        // thousandth, so the product only just overflows.
        QVERIFY(!quintaro::multiplyChecked(std::numeric_limits<Money>::max() / 999, 1000));
        QCOMPARE(quintaro::multiplyChecked(100, 1000), Money(100000));
        QVERIFY(!quintaro::addChecked(std::numeric_limits<Money>::max(), 1));
    }
};

QUINTARO_TEST_MAIN(TestMoney)
#include "test_money.moc"
