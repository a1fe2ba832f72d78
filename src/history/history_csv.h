#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quintaro {

// A field as RFC 4180 writes it: in double quotes, its own quotes doubled,
// when it holds a comma, a quote, a line break or blanks at either end.
QString csvField(const QString& text);

// The fields joined by commas, ended by CR LF, in UTF-8.
QByteArray csvLine(const QStringList& fields);

} // namespace quintaro
