#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace quintaro {

// A uniform number in [0, 1); CryptText draws one per encipherment for the
// seed that opens the cipher string.
using UniformSource = std::function<double()>;

// A source that seeds a fresh generator from the system clock at every
// draw, so that each encipherment starts from a new seed.
UniformSource clockSeededSource();

// The players file's cipher. Mode "E" enciphers text into a cipher string
// of two seed digits followed by one space-filled hex group per character;
// mode "D" deciphers such a string and never fails (groups that are not hex
// read as 0). Any other mode, compared with case, gives "". Characters are
// Windows-1252 codes; one outside that code page enciphers as "?". An
// empty key leaves every character unmasked rather than failing.
QString CryptText(const QString& mode, const QString& key, const QString& text,
                  const UniformSource& random);

// CryptText("D", key, line) for a line as it stands in the file, with the
// key already in Windows-1252 codes; spares a long roster one conversion
// per line.
QString decipherLine(QByteArrayView line, const QByteArray& keyCodes);

// The key the program enciphers every line with, from the build settings.
QString CipherKey();

// Windows-1252 conversion of the file's text. A character outside the code
// page becomes "?"; the five unassigned codes map to the C1 controls of
// the same number, so every byte survives a round trip.
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

} // namespace quintaro
