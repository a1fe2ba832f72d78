#include "shell/money.h"
#include "support/test_env.h"

#include <QObject>
#include <QTest>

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
        QTest::newRow("half to even down") << "2.5" << qint64(2);
        QTest::newRow("half to even up") << "3.5" << qint64(4);
        QTest::newRow("above half") << "2.51" << qint64(3);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("letters") << "abc" << qint64(0);
        QTest::newRow("mixed") << "12a" << qint64(0);
        QTest::newRow("too large") << "99999999999999999999" << qint64(0);
    }
    void readMoneyAcceptsAndRejects() {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        QCOMPARE(quintaro::readMoney(text), expected);
    }

    void fileAmounts() {
        QCOMPARE(quintaro::fileAmountText(10000), QStringLiteral("10000.00"));
        QCOMPARE(quintaro::parseFileAmount(QStringLiteral("10000.00")), Money(10000));
        QCOMPARE(quintaro::parseFileAmount(QStringLiteral("123,00")), Money(123));
        QVERIFY(!quintaro::parseFileAmount(QStringLiteral("1x")).has_value());
    }

    void checkedArithmetic() {
        QVERIFY(!quintaro::multiplyChecked(std::numeric_limits<Money>::max() / 999, 1000));
        QCOMPARE(quintaro::multiplyChecked(100, 1000), Money(100000));
        QVERIFY(!quintaro::addChecked(std::numeric_limits<Money>::max(), 1));
    }
};

QUINTARO_TEST_MAIN(TestMoney)
#include "test_money.moc"
