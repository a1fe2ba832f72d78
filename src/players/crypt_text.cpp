/*
 * Enciphers text into hex digits with a key, and deciphers it again. Text and key are first turned
 * into Windows-1252 codes, one byte for each UTF-16 unit. The result starts with a random seed,
 * and every byte after it is mixed with the cipher byte before it and the next key byte.
 * Deciphering therefore has to run from the start and step the key in the same way. CryptText
 * works on strings in both directions, decipherLine on raw bytes in one.
 */
#include "players/crypt_text.h"

#include "quintaro_config.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>

namespace quintaro {

namespace {

// Unicode of the codes 0x80..0x9F; the unassigned ones keep their C1 value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The inverse of charOf for characters the code page has: U+20AC is the table's first entry and
// gives 0x80. Others become a question mark and cannot be recovered.
unsigned char codeOf(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return static_cast<unsigned char>(u);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return '?';
}

QChar charOf(int code) {
    if (code >= 0x80 && code < 0xA0) {
        return QChar(kHighControls[static_cast<std::size_t>(code - 0x80)]);
    }
    return QChar(static_cast<char16_t>(code));
}

int hexDigit(char16_t u) {
    if (u >= '0' && u <= '9') {
        return u - '0';
    }
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    if (u >= 'a' && u <= 'f') {
        return u - 'a' + 10;
    }
    return -1;
}

constexpr char16_t codeUnit(QChar c) {
    return c.unicode();
}
constexpr char16_t codeUnit(char c) {
    return static_cast<unsigned char>(c);
}

// A group with its blanks removed, read by its leading hex digits (a group
// without any reads as 0). Groups hold two characters, so values stay
// within 0..255.
template <typename View> int readHex(View group) {
    int value = 0;
    for (auto c : group) {
        const char16_t u = codeUnit(c);
        if (u == ' ') {
            continue;
        }
        const int d = hexDigit(u);
        if (d < 0) {
            break;
        }
        value = value * 16 + d;
    }
    return value;
}

constexpr char kUpperHex[] = "0123456789ABCDEF";

class KeyStepper {
public:
    explicit KeyStepper(QByteArray keyCodes) : codes(std::move(keyCodes)) {}
    // The key position steps before each use: first character first, and
    // after the last one the key starts over.
    int next() {
        if (codes.isEmpty()) {
            return 0;
        }
        // The position counts from 1, with 0 meaning not yet used. A key of three codes gives 1,
        // 2, 3, 1 and so on.
        position = position < codes.size() ? position + 1 : 1;
        return static_cast<unsigned char>(codes.at(position - 1));
    }

private:
    QByteArray codes;
    qsizetype position = 0;
};

QString encipher(const QString& key, const QString& text, const UniformSource& random) {
    const double r = random ? random() : 0.0;
    // Rounds half to even, as the seed rule asks.
    const auto draw = static_cast<int>(std::nearbyint(r * 10000.0));
    // Brings the seed into 1..255, even for a negative draw. With r at 0.5 the draw is 5000, the
    // remainder 155 and the seed 156, written as 9C.
    const int seed = (draw % 255 + 255) % 255 + 1;

    const QByteArray plain = toWindows1252(text);
    QString result;
    result.reserve(2 + 2 * plain.size());
    result.append(QLatin1Char(kUpperHex[seed / 16]));
    result.append(QLatin1Char(kUpperHex[seed % 16]));

    KeyStepper key_(toWindows1252(key));
    int prev = seed;
    for (char byte : plain) {
        const int p = static_cast<unsigned char>(byte);
        // With p at 65, prev at 156 and a key byte of 75, t is 221 and c is 221 ^ 75 = 150,
        // written as 96.
        const int t = (p + prev) % 255;
        const int c = t ^ key_.next();
        // Values below 16 get a blank and not a zero in front, so 10 becomes a blank and A;
        // readHex skips the blank. The seed does get its zero.
        result.append(c < 16 ? QLatin1Char(' ') : QLatin1Char(kUpperHex[c / 16]));
        result.append(QLatin1Char(kUpperHex[c % 16]));
        prev = c;
    }
    return result;
}

template <typename View> QString decipher(View text, const QByteArray& keyCodes) {
    QString result;
    // Two characters hold the seed alone, so anything shorter than three has no text in it.
    if (text.size() < 3) {
        return result;
    }
    // Rounds up, because an odd length leaves a last group of one character that still yields a
    // byte: 5 characters give 2.
    result.resize((text.size() - 1) / 2);
    int prev = readHex(text.first(2));
    KeyStepper key_(keyCodes);
    qsizetype out = 0;
    for (qsizetype i = 2; i < text.size(); i += 2) {
        const int c = readHex(text.sliced(i, std::min<qsizetype>(2, text.size() - i)));
        const int d = c ^ key_.next();
        // Undoes the remainder by 255. With prev at 156, a d of 221 gives 65 directly, while 101
        // has wrapped and gives 255 + 101 - 156 = 200.
        const int p = d <= prev ? 255 + d - prev : d - prev;
        result[out++] = charOf(p);
        prev = c;
    }
    return result;
}

} // namespace

QByteArray toWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        bytes[i] = static_cast<char>(codeOf(text.at(i)));
    }
    return bytes;
}

QString fromWindows1252(const QByteArray& bytes) {
    QString text;
    text.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        text[i] = charOf(static_cast<unsigned char>(bytes.at(i)));
    }
    return text;
}

// Each call of the returned source seeds a new generator from the clock and takes one number from
// 0 up to but not including 1, so calls share no state.
UniformSource clockSeededSource() {
    return [] {
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        std::mt19937 generator(static_cast<std::mt19937::result_type>(ticks));
        return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    };
}

// The mode is exactly E or D, and any other gives an empty string. Only E uses random; without a
// source the draw is 0 and the seed 1.
QString CryptText(const QString& mode, const QString& key, const QString& text,
                  const UniformSource& random) {
    if (mode == QLatin1String("E")) {
        return encipher(key, text, random);
    }
    if (mode == QLatin1String("D")) {
        return decipher(QStringView(text), toWindows1252(key));
    }
    return {};
}

// The key must already be in Windows-1252 codes, as toWindows1252 returns them.
QString decipherLine(QByteArrayView line, const QByteArray& keyCodes) {
    return decipher(line, keyCodes);
}

QString CipherKey() {
    return QString::fromLatin1(config::cipherKey);
}

} // namespace quintaro
