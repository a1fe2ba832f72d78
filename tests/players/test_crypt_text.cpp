#include "players/crypt_text.h"
#include "support/test_env.h"

#include <QObject>
#include <QTest>

using quintaro::CryptText;
using quintaro::UniformSource;

namespace {

const QString kKey = QStringLiteral("947");

UniformSource fixed(double r) {
    return [r] { return r; };
}

QString E(const QString& text, double r) {
    return CryptText(QStringLiteral("E"), kKey, text, fixed(r));
}

QString D(const QString& text) {
    return CryptText(QStringLiteral("D"), kKey, text, {});
}

} // namespace

class TestCryptText : public QObject {
    Q_OBJECT

private slots:
    // Cipher strings worked out by hand from the rule: seed from r, then
    // c = ((p + prev) mod 255) XOR key character, key "947" = 57, 52, 55.
    void enciphersKnownStrings_data() {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("cipher");
        QTest::newRow("empty text: seed alone") << QString() << 0.0 << "01";
        QTest::newRow("one character, seed 1") << "A" << 0.0 << "017B";
        QTest::newRow("key steps 1,2,3 then 1 again") << "AAAA" << 0.0 << "017B88FE79";
        QTest::newRow("small seed and value: 0 and blank filled") << "0" << 0.0009 << "0A 3";
        QTest::newRow("seed 255") << QString(QChar(0xFF)) << 0.0254 << "FF39";
        QTest::newRow("r rounds half to even (2.5 -> 2)") << "A" << 0.00025 << "037D";
        QTest::newRow("top of the range: R 10000 -> seed 56") << "" << 0.99999 << "38";
        QTest::newRow("name") << "Ann" << 0.5 << "9CE467E2";
        QTest::newRow("balance") << "10000.00" << 0.1234 << "D73054B3DA3F5AB3D7";
        QTest::newRow("outside the code page becomes ?")
            << QStringLiteral("\u0141") << 0.0 << "0179";
        QTest::newRow("euro sign is code 128") << QStringLiteral("\u20AC") << 0.0 << "01B8";
    }
    void enciphersKnownStrings() {
        QFETCH(QString, plain);
        QFETCH(double, r);
        QFETCH(QString, cipher);
        QCOMPARE(E(plain, r), cipher);
        QCOMPARE(E(plain, r).size(), 2 + 2 * plain.size());
    }

    void deciphers_data() {
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<QString>("plain");
        QTest::newRow("seed only") << "01" << QString();
        QTest::newRow("shorter than three") << "0" << QString();
        QTest::newRow("nothing") << QString() << QString();
        QTest::newRow("key stepping") << "017B88FE79"
                                      << "AAAA";
        QTest::newRow("blank-filled group and zero-filled seed") << "0A 3"
                                                                 << "0";
        QTest::newRow("lower-case digits") << "017b"
                                           << "A";
        QTest::newRow("odd length: last single digit is a group")
            << "017B3" << QStringLiteral("A\u00BB");
        QTest::newRow("group that is not hex reads as 0") << "01ZZ"
                                                          << "8";
        QTest::newRow("group read by its leading digits") << "017Z"
                                                          << "=";
        QTest::newRow("code 255 after prev 255 comes back as 0") << "FF39" << QString(QChar(0));
        QTest::newRow("code 0 after prev below 255 comes back as 255")
            << "0138" << QString(QChar(0xFF));
        QTest::newRow("damage garbles two characters only")
            << "017B00FE79" << QStringLiteral("A\u00B8\u00C9A");
    }
    void deciphers() {
        QFETCH(QString, cipher);
        QFETCH(QString, plain);
        QCOMPARE(D(cipher), plain);
    }

    void roundTripsEveryCodeFrom1To254_data() {
        QTest::addColumn<double>("r");
        QTest::newRow("seed 1") << 0.0;
        QTest::newRow("seed 128") << 0.0127;
        QTest::newRow("seed 255") << 0.0254;
    }
    void roundTripsEveryCodeFrom1To254() {
        QFETCH(double, r);
        QString plain;
        for (int code = 1; code <= 254; ++code) {
            plain.append(quintaro::fromWindows1252(QByteArray(1, static_cast<char>(code))));
        }
        QCOMPARE(D(E(plain, r)), plain);
    }

    void onlyUpperCaseEAndDAreModes_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("e") << "e";
        QTest::newRow("d") << "d";
        QTest::newRow("empty") << QString();
        QTest::newRow("E with a blank") << "E ";
        QTest::newRow("X") << "X";
    }
    void onlyUpperCaseEAndDAreModes() {
        QFETCH(QString, mode);
        QCOMPARE(CryptText(mode, kKey, QStringLiteral("017B"), fixed(0.0)), QString());
    }

    void sameTextTwiceGivesDifferentStrings() {
        const QString a = E(QStringLiteral("Quintarist"), 0.1);
        const QString b = E(QStringLiteral("Quintarist"), 0.2);
        QVERIFY(a != b);
        QCOMPARE(D(a), D(b));
    }

    void clockSourceStaysInRange() {
        const UniformSource source = quintaro::clockSeededSource();
        for (int i = 0; i < 100; ++i) {
            const QString cipher =
                CryptText(QStringLiteral("E"), kKey, QStringLiteral("x"), source);
            const int seed = cipher.left(2).toInt(nullptr, 16);
            QVERIFY(seed >= 1 && seed <= 255);
            QCOMPARE(D(cipher), QStringLiteral("x"));
        }
    }
};

QUINTARO_TEST_MAIN(TestCryptText)
#include "test_crypt_text.moc"
