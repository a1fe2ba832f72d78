#pragma once

#include <QStringList>
#include <QTextStream>

namespace quintaro {

// quintaro-odds: exact hold values of a hand, or the return of a pay
// schedule under perfect play. arguments leaves out the program name.
// Returns the exit status: 0, or 2 for arguments it cannot use. The
// program returns OutputError instead of 0 when its output could not be
// written (a full disk, a reader that has gone).
inline constexpr int OutputError = 1;
int runOddsTool(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace quintaro
