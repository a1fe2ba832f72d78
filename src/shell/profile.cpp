#include "shell/profile.h"

#include "shell/folders.h"
#include "shell/safe_file.h"

#include <QFile>
#include <QStringList>

#include <optional>

namespace quintaro {

namespace {

const QString crlf = QStringLiteral("\r\n");

// A file saved by an editor that marks UTF-8 starts with these three bytes
// (read as Latin-1); they are no part of the first line's name.
const QString byteOrderMark = QStringLiteral("\u00EF\u00BB\u00BF");

QStringList splitLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    return lines;
}

QString significant(const QStringList& lines, qsizetype index) {
    QString line = lines.at(index);
    if (index == 0 && line.startsWith(byteOrderMark)) {
        line.remove(0, byteOrderMark.size());
    }
    return line.trimmed();
}

std::optional<QString> sectionName(const QString& line) {
    if (!line.startsWith(QLatin1Char('['))) {
        return std::nullopt;
    }
    const qsizetype end = line.indexOf(QLatin1Char(']'));
    if (end < 0) {
        return std::nullopt;
    }
    return line.mid(1, end - 1).trimmed();
}

// A line without "=" is a key with an empty value.
QString keyName(const QString& line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return (equals < 0 ? line : line.left(equals)).trimmed();
}

QString keyValue(const QString& line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.mid(equals + 1).trimmed();
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Where a key lives: its section's header line, its own line, and the line
// after the section's last entry (where a new key goes). -1 when missing.
struct Place {
    qsizetype header = -1;
    qsizetype entry = -1;
    qsizetype end = -1;
};

Place find(const QStringList& lines, const QString& section, const QString& key) {
    Place place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = significant(lines, i);
        if (const auto name = sectionName(line)) {
            if (place.header >= 0) {
                break; // only the first section of that name counts
            }
            if (sameName(*name, section)) {
                place.header = i;
                place.end = i + 1;
            }
            continue;
        }
        if (place.header < 0 || line.isEmpty()) {
            continue;
        }
        place.end = i + 1;
        if (place.entry < 0 && sameName(keyName(line), key)) {
            place.entry = i;
        }
    }
    return place;
}

QString stripQuotes(const QString& value) {
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

// A missing file reads as empty; nullopt when one exists but cannot be read.
std::optional<QString> readText(const QString& path, QString* reason = nullptr) {
    QFile f(path);
    if (!f.exists()) {
        return QString();
    }
    if (!f.open(QIODevice::ReadOnly)) {
        if (reason != nullptr) {
            *reason = f.errorString();
        }
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (reason != nullptr) {
            *reason = f.errorString();
        }
        return std::nullopt;
    }
    // Latin-1 maps every byte to one character and back, so the lines a
    // write does not touch keep their bytes.
    return QString::fromLatin1(bytes);
}

} // namespace

QString profileValue(const QString& text, const QString& section, const QString& key,
                     const QString& defaultValue) {
    const QStringList lines = splitLines(text);
    const Place place = find(lines, section, key);
    const QString value =
        place.entry < 0 ? defaultValue : stripQuotes(keyValue(significant(lines, place.entry)));
    return value.left(profileValueLimit);
}

QString profileWithValue(const QString& text, const QString& section, const QString& key,
                         const QString& value) {
    QStringList lines = splitLines(text);
    const Place place = find(lines, section, key);
    if (place.entry >= 0) {
        const bool marked = place.entry == 0 && lines.at(0).startsWith(byteOrderMark);
        const QString name = keyName(significant(lines, place.entry));
        lines[place.entry] = (marked ? byteOrderMark : QString()) + name + QLatin1Char('=') + value;
    } else if (place.header >= 0) {
        lines.insert(place.end, key.trimmed() + QLatin1Char('=') + value);
    } else {
        lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        lines.append(key.trimmed() + QLatin1Char('=') + value);
    }
    return lines.join(crlf) + crlf;
}

QString GetProfileString(const QString& file, const QString& section, const QString& key,
                         const QString& defaultValue) {
    const auto text = readText(existingFileIgnoringCase(file));
    return profileValue(text.value_or(QString()), section, key, defaultValue);
}

bool WriteProfileString(const QString& file, const QString& section, const QString& key,
                        const QString& value, QString* reason) {
    const QString path = existingFileIgnoringCase(file);
    const auto old = readText(path, reason);
    if (!old) {
        return false; // writing now would lose every other line
    }
    const QString text = profileWithValue(*old, section, key, value);
    const FileWriteResult written = writeFileWhole(path, text.toLatin1());
    if (!written.ok && reason != nullptr) {
        *reason = written.reason;
    }
    return written.ok;
}

} // namespace quintaro
